/*
 * Assembles the composite widgets that the shop and its offers share, such as buy buttons, piles
 * of goods, craft grids and timers. Apart from offerIcon, the functions work from an object they
 * are given and return the finished widget, so that callers can chain further settings. Children
 * added later are drawn over earlier ones, and callers reach some children by number, so the order
 * of calls inside a function is part of its result.
 */
#include "scene/screens/economy/wares.h"

#include "core/game_mnger.h"
#include "hangar/hangar_texts.h"
#include "scene/kit/redraw.h"
#include "scene/templates/craft/craft.h"

namespace scene::economy {

kit::Widget buyButton(Object& parent, Product product, Words title, Vec2 at, Vec2 size, kit::ButtonStyle style) {
    // The closure keeps its own copy of the title function and calls it at the click, so the store
    // gets the words of that moment and not those of the build.
    return kit::button(parent, "Buy", at, size, style)
        .text(InApp_Store::priceOf(product))
        .onClick([product, title = std::move(title)] { InApp_Store::purchase(product, title()); });
}

kit::Widget showcase(Object& parent, std::initializer_list<Picture> heap, Vec2 at, float side) {
    const auto self = kit::group(parent, "Showcase", at);
    kit::rays(self, {0, 0}, side * 1.55F, Color::white.withAlpha(0.55F));
    // The pile is built from the back: the last picture comes first, and picture 0 follows after
    // the loop, in front. The heap needs at least one picture, since the first is read without a
    // check.
    for (int place = static_cast<int>(heap.size()) - 1; place > 0; --place) {
        const float aside = place % 2 == 1 ? -1.F : 1.F;
        // Odd places go to the left and even ones to the right, 1 and 2 low, later ones high. With
        // a side of 100, picture 3 lands at (-42, 20), 60 wide and turned by 10. Picture 5 would
        // land on the same spot.
        kit::icon(self, heap.begin()[place], Vec2{aside * 0.42F, place > 2 ? 0.2F : -0.2F} * side, side * 0.6F)
            .turned(-aside * 10);
    }
    kit::bob(kit::icon(self, *heap.begin(), {0, 0}, side), side * 0.025F);
    kit::twinkles(self, {0, 0}, Vec2{side * 0.55F}, 4);
    return self;
}

kit::Widget formation(Object& parent, int craft, Vec2 at, float scale) {
    const auto self = kit::group(parent, "Formation", at);
    self->setLocalScale(scale);
    addPlaneModel(self, craft);
    addDroneModel(self, craft);
    return self;
}

kit::Widget crate(Object& parent, CraftKind kind, Picture lid, Vec2 at) {
    const auto self = kit::group(parent, "Crate", at);
    kit::image(self, "Box", cratePicture(kind), {0, -60}, {640, 400});
    kit::image(self, "Lid", lid, {0, 150}, {660, 230});
    return self;
}

kit::Widget confetti(Object& parent, Vec2 at, float delay) {
    const auto self = kit::group(parent, "Confetti", at);
    for (const Color colour : {kit::colors::gold, kit::colors::cyan, kit::colors::red, kit::colors::violet}) {
        self->add<Particles>(Emission{.picture = "shop/confetti",
                                      .count = 16,
                                      .delay = delay,
                                      .duration = 0.2F,
                                      .life = {1.4F, 2.2F},
                                      .area = {160, 20},
                                      .angle = {-32, 32},
                                      .speed = {1100, 2600},
                                      .drag = 1.4F,
                                      .gravity = {0, -900},
                                      .size = {18, 32},
                                      .spin = {-540, 540},
                                      .from = colour,
                                      .to = colour.withAlpha(0.1F),
                                      .blend = Blend::Normal});
    }
    return self;
}

kit::Widget goods(Object& parent, Picture picture, int amount, Vec2 at, Vec2 size) {
    return kit::rewardTile(parent, "Goods", picture, at, size, kit::DarkTile).text(std::to_string(amount));
}

kit::Widget craftGrid(Object& parent, CraftKind kind, Vec2 at, const std::function<void(int)>& choose) {
    const kit::Grid grid{.count = craftCount, .columns = 4, .pitch = {296, 336}};
    const auto self = kit::panel(parent, std::string(nameOf(kind)) + "s", at, grid.size() + 30.F);
    self->add<Blocker>();
    for (int craft = 0; craft < craftCount; ++craft) {
        const auto entry = kit::panel(self, formatText("Craft{}", craft + 1), grid[craft], {280, 320}, kit::Tile);
        kit::icon(entry.onClick([choose, craft] { choose(craft); }), piecePictures(kind)[craft], {0, 34}, 220);
        followText(kit::label(entry, "Name", {0, -112}, {256, 60}, kit::Small).part<Label>(),
                   [kind, craft] { return craftName(kind, craft); });
        // Created after the picture and the name, the mark is moved between them, because callers
        // look for it as child 1.
        kit::claimedMark(entry)->setSiblingIndex(1);
    }
    return self;
}

kit::Widget timerPill(Object& parent, Vec2 at, float width) {
    const auto self = kit::panel(parent, "Timer", at, {width, 92}, kit::Pill);
    // Both places depend on the width: at 400 the clock's centre is at -156, and the label, 270
    // wide, runs from -99 to 171.
    kit::icon(self, "icons/clock", {44 - width / 2, 4}, 100);
    kit::label(self, "Time", {36, 0}, {width - 130, 84}, {54, kit::colors::gold});
    return self;
}

kit::Widget offerIcon(LobbySide side, std::string name, Picture picture, std::string_view caption) {
    const auto icon = lobbyIcon(*GM, side, std::move(name), picture);
    bindText(icon.part<Label>(), caption);
    return icon;
}

kit::Widget iconTimer(Object& icon) {
    const auto self = kit::label(icon, "Time", {0, -136}, {0, 48}, {36, kit::colors::gold});
    // With days on it the text is wider than the icon, and would reach over the screen's edge.
    self->add<kit::Redraw>(kit::Redraw::EveryStep, [self] {
        self.at({self.part<Label>().text().size() > 10 ? -22 : 0, -136});
    });
    return self;
}

kit::Widget freeStartMark(Object& price) {
    const auto self = kit::panel(price, "FreeStart", {0, 0}, price.size + 12.F, kit::VioletTile);
    followText(kit::label(self, "Caption", {0, 0}, price.size, {price.size.y * 0.6F}).part<Label>(),
               GM->LocalMng->STR_upgrade[UpgradeText::Free]);
    return self.hide();
}

kit::Widget advertLock(Object& button) {
    // The lock is a sibling of the button and copies its position and size once. The button must
    // therefore stand in its final place already, and what is added to the same parent later lies
    // over the lock.
    const auto self =
        kit::panel(*button.parent(), "AdvertLock", Vec2{button.localPosition()}, button.size, kit::Spent.skin);
    self->add<Blocker>();
    kit::label(self, "Seconds", {0, 7}, button.size - 30.F);
    return self.hide();
}

}  // namespace scene::economy
