/*
 * Supplies the building blocks that the mode screens are put together from: framed panes and
 * posters, reward tiles and steps, outcome covers, crafting slots and the start button. The
 * functions create widgets under a given parent and return the one the caller goes on to adjust or
 * store. Parts with several states are built complete, with the inactive ones hidden, so that
 * switching state later means showing or hiding a child. Callers reach some of those children by
 * index, so the order of creation here is part of the contract.
 */
#include "scene/screens/modes/mode_parts.h"

#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "modes/raid/raid_mnger.h"
#include "scene/kit/redraw.h"
#include "scene/screens/daily/prize_tiles.h"
#include "scene/templates/bosses/boss_picture.h"
#include "world/waves/switches.h"

namespace scene::mode {
namespace {

/// White, to take the mode's colour.
constexpr kit::Skin frameSkin{"modes/frame", 64};
// The inset that keeps fillings within the frame: twice this value comes off posters and covers,
// 10 a side, and once off a pane's glass, 5 a side, so the glass reaches under the frame.
constexpr float frameWidth = 10;

kit::Widget stretched(Object& parent, std::string name, Picture picture, Vec2 size) {
    const auto self = kit::image(parent, std::move(name), picture, {0, 0}, size);
    self.part<Image>().stretch = true;
    return self;
}

// Takes its size from the card at the time of the call, so the card must have its final size by
// then. The Blocker keeps clicks from reaching the buttons beneath.
kit::Widget cardCover(Object& card, std::string name, Vec2 labelAt, Color color) {
    const auto cover = kit::panel(card, std::move(name), {0, 0}, card.size - 2 * frameWidth, kit::Plate)
                           .tint(kit::colors::night.withAlpha(0.9F));
    cover->add<Blocker>();
    kit::label(cover, "Outcome", labelAt, {520, 140}, {104, color});
    return cover.hide();
}

}  // namespace

kit::Widget screen(Object& parent, std::string name, const Look& look) {
    const auto self = kit::screen(parent, std::move(name));
    self.part<Image>().picture = look.backdrop;
    return self;
}

kit::Widget title(Object& screen) {
    const auto self = kit::title(screen, 1040);
    self->size.x = 980;
    return self;
}

kit::Widget footnote(Object& screen) {
    return kit::label(screen, "Footnote", {0, -1130}, {860, 170}, {46, kit::colors::sky});
}

// Glass first, frame second, and whatever the caller adds afterwards lies over both.
kit::Widget pane(Object& parent, std::string name, Vec2 at, Vec2 size, Color accent) {
    const auto self = kit::group(parent, std::move(name), at, size);
    kit::panel(self, "Glass", {0, 0}, size - frameWidth, kit::Plate).tint(kit::colors::night.withAlpha(0.86F));
    kit::panel(self, "Frame", {0, 0}, size, frameSkin).tint(accent);
    return self;
}

// The scenery lives in a clipped view, while the frame is added outside it and so stays whole. The
// ground is a square 1.12 times the longer side, 1120 for a poster of 1000 by 600, and overhangs
// the view. Shade is added when the width exceeds 1.5 times the height: at 1000 wide, a height of
// 600 gets it and 700 does not.
Poster::Poster(Object& parent, std::string name, Vec2 at, Vec2 size, Picture place, Color accent)
    : Widget(kit::group(parent, std::move(name), at, size)) {
    const auto view = kit::group(*this, "View", {0, 0}, size - 2 * frameWidth);
    view->add<engine::Clip>();
    const auto land = kit::image(view, "Ground", place, {0, 0}, Vec2{std::max(size.x, size.y) * 1.12F});
    land.tint(Color::hex(0xA4A8C8));
    if (size.x > size.y * 1.5F) stretched(land, "Shade", "modes/shade", view->size);
    kit::glow(kit::group(view, "Air"), {size.x * 0.2F, 0}, size.y * 1.7F, accent.withAlpha(0.4F));
    kit::panel(*this, "Frame", {0, 0}, size, frameSkin).tint(accent);
}

void Poster::add(std::span<const Prop> props, Vec2 origin, float scale) const {
    // The period grows before each use, so the first prop bobs at 2.47, the second at 2.64, and so
    // on, which keeps them from moving in step. Later props are drawn over earlier ones, so list
    // order sets depth.
    for (float period = 2.3F; const Prop& prop : props) {
        const auto picture = kit::icon(air(), prop.picture, origin + prop.at * scale, prop.side * scale);
        kit::bob(picture.turned(prop.angle).tint(prop.tint), 6, period += 0.17F);
    }
}

// The glow is made before the boss picture and so lies behind it. Its radius follows the height
// alone: 450 for a picture 300 high.
kit::Widget looming(Object& parent, std::string_view boss, Vec2 at, Vec2 size, Color accent) {
    const auto self = kit::group(parent, "Boss", at);
    kit::pulse(kit::glow(self, {0, 0}, size.y * 1.5F, accent.withAlpha(0.6F)), 0.08F, 2.6F);
    kit::bob(addBossPicture(self, boss, {0, 0}, size), 10, 3.2F);
    return self;
}

kit::Widget reward(Object& parent, std::string name, Picture picture, Vec2 at, kit::Skin skin, Vec2 size) {
    const auto tile = kit::rewardTile(parent, std::move(name), picture, at, size, skin);
    // The hidden tick sits 20 in from the tile's upper right corner on both axes; on a tile of 250
    // by 260 that is {105, 110}.
    kit::popIn(kit::image(tile, "Received", "icons/tick", size / 2.F - 20.F, {110, 110})).hide();
    return tile;
}

// The outer group is the button and starts disabled, so a handler added by the caller takes effect
// once the step is enabled. Greying is turned off so that a disabled step keeps its colours and
// the two marks tell its state. The tile comes first among the children, then the marks.
kit::Widget rewardStep(Object& parent, std::string name, Picture picture, std::string amount, Vec2 at, kit::Skin skin) {
    constexpr Vec2 size{196, 210};
    const auto step = kit::group(parent, std::move(name), at, size).disabled();
    step.part<Button>().greyWhenDisabled = false;
    const auto tile = kit::rewardTile(step, "Prize", picture, {0, 0}, size, skin).text(std::move(amount));
    kit::image(tile, "Pointer", "ui/pointer", {0, -size.y / 2 - 16}, {44, 28});
    kit::claimedMark(step);
    kit::claimableMark(step);
    return step;
}

kit::Widget rewardStep(Object& parent, std::string name, Prize prize, Vec2 at) {
    return rewardStep(parent, std::move(name), prizePicture(prize), std::to_string(prize.amount), at, prizeSkin(prize));
}

void notch(Object& bar) {
    // Marks the four inner boundaries and leaves out 0 and 5, the bar's ends. On a bar 1090 wide
    // they are 218 apart. trackPlace in the endless screens uses the same division, so both need
    // changing together.
    for (int fifth = 1; fifth < 5; ++fifth) {
        kit::image(bar, "Notch", {}, {kit::spread(fifth, 6, bar.size.x / 5), 0}, {4, bar.size.y - 14})
            .tint(Color::white.withAlpha(0.3F));
    }
}

kit::Widget effect(Object& parent, Vec2 at, float radius, Color color) {
    const auto burst = kit::burst(parent, "Burst", at, radius, color);
    burst->add<SetActiveFalseObject>(1.5F);
    return burst;
}

kit::Widget outcomeEmblem(Object& parent, Vec2 at, float side, std::function<bool()> won) {
    const auto emblem = kit::popIn(kit::icon(parent, {}, at, side));
    // The picture stays empty until the emblem is shown, when won is asked afresh. The result must
    // be stored by then, and what the function refers to has to live as long as the emblem.
    emblem->add<kit::Redraw>(kit::Redraw::OnShow, [emblem, won = std::move(won)] {
        emblem.part<Image>().picture = won() ? "icons/trophy" : "icons/skull";
    });
    return emblem;
}

kit::Widget doneCover(Object& card) {
    const auto cover = cardCover(card, "Done", {190, 0}, kit::colors::green);
    kit::icon(cover, "icons/tick", {-190, 0}, 220);
    return cover;
}

kit::Widget failedCover(Object& card, std::function<void()> reopen) {
    // The label's centre at -330 makes room for the retry button: the text ends at -330 + 260 =
    // -70, and the button, 600 wide around 300, begins at 0.
    const auto cover = cardCover(card, "Failed", {-330, 0}, kit::colors::red);
    retryButton(cover, {300, 0}, std::move(reopen));
    return cover;
}

kit::Widget retryButton(Object& parent, Vec2 at, std::function<void()> reopen) {
    return says(kit::button(parent, "Retry", at, {600, 170}, kit::Confirm, "icons/advert").onClick(std::move(reopen)),
                "modes.retry");
}

// Makes two slots 650 wide, centred at -345 and 345, which leaves 40 between them. The picture's
// side is the height less 50, but at most 290: a height of 300 gives 250, one of 400 gives 290.
kit::Widget craftSlots(Object& parent, CraftSlots& slots, float y, float height, Color accent) {
    const auto row = kit::group(parent, "Slots", {0, y});
    const Vec2 size{650, height};
    const auto add = [&](std::string name, float x, Picture outline, int word, void (CraftPicker::*open)(),
                         Ref<Object>& filling) {
        const auto slot = pane(row, std::move(name), {x, 0}, size, accent).onClick(GM->get<RaidMnger>(), open);
        const Vec2 at{-165, 0};
        const float side = std::min(height - 50, 290.F);
        kit::icon(slot, outline, at, side * 0.8F).tint(Color::hex(0x6C7CB0, 0.45F));
        // Opens the same picker as the pane around it, because the plus lies on top and takes the
        // clicks there.
        kit::pulse(kit::iconButton(slot, "Add", "icons/plus", at, {104, 108}, kit::Confirm)
                       .onClick(GM->get<RaidMnger>(), open));
        followText(kit::label(slot, "Caption", {150, 0}, {300, height - 60}, {58}).part<Label>(),
                   GM->LocalMng->STR_upgrade[word]);
        // Comes after the outline and the plus, so it covers them once shown. The icon returned
        // from it has no picture yet; that has to be set before the group is made visible.
        const auto picked = kit::popIn(kit::group(slot, "Picked", at)).hide();
        kit::glow(picked, {0, 0}, side * 1.4F, accent.withAlpha(0.6F));
        filling = picked;
        return kit::icon(picked, {}, {0, 0}, side);
    };
    slots.IMG_planeIcon =
        add("PlaneSlot", -345, "icons/plane", 0, &CraftPicker::Go_PlaneMenu, slots.OBJ_selectPlaneIcon);
    slots.IMG_droneIcon =
        add("DroneSlot", 345, "icons/drone", 1, &CraftPicker::Go_DroneMenu, slots.OBJ_selectDroneIcon);
    return row;
}

// A click goes to BuffOffer::Go_Buff. The endless and mission screens both take child 1 of the
// result as the cost text, so its child order must not change.
kit::Widget startButton(Object& parent, Vec2 at) {
    const auto start = kit::priceButton(parent, "Launch", at, startSize, kit::Primary, "icons/energy");
    return says(start.onClick(*GM, &BuffOffer::Go_Buff), GM->LocalMng->TXT_gameMenu[GameMenuLabel::Play]);
}

}  // namespace scene::mode
