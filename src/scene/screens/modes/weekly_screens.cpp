/*
 * Builds two screens for the weekly bosses: a menu with an entry for each boss, and a screen with
 * a row of level cards above the rewards and the start controls. A press on an entry goes to
 * Select_WeeklyBoss. The second screen serves all the bosses, since each level card holds a hidden
 * poster for each of them. WeeklyBoss gets the references to the parts, so gm.weeklyBoss must
 * exist before buildWeeklyBoss is called.
 */
#include "core/game_mnger.h"
#include "core/stage/run_setup.h"
#include "frontend/widgets/swipe_menu.h"
#include "modes/weekly/weekly_boss_swipe.h"
#include "scene/kit/redraw.h"
#include "scene/screens/modes/mode_parts.h"
#include "scene/screens/modes/mode_screens.h"
#include "scene/templates/backgrounds/backgrounds.h"

namespace scene {
namespace {

constexpr mode::Look weeklyLook{"modes/sky_weekly", Color::hex(0xFF4CA0)};
constexpr Vec2 bossCardSize{780, 760};
// With cards 780 wide this leaves gaps of 50, which must stay wider than the marker's 10.
constexpr float bossCardPitch = 830;

// Cards and marker have separate layers because addLevelRow pairs the two by layer.
const Layer bossCardLayer{"WeeklyLevel"};
const Layer bossMarkerLayer{"WeeklyMarker"};

/// Positions in TXT_weeklyBoss.
struct WeeklyText {
    // Days and Go each start a run with one entry per boss. For three bosses Days covers 2 to 4
    // and Go 5 to 7, so a fourth would make the runs overlap.
    enum { Title, Days = 2, Go = 5, Reward = 11, Done, Warning };
};

// The looks of one kind of prize. The table below is read by icon in addBossEntry and by position
// for OBJ_Reward, so both depend on its order.
struct WeeklyPrize {
    const char* name;
    const char* icon;
    kit::Skin skin;
};

/// In the order of WeeklyBoss::Icon.
constexpr std::array<WeeklyPrize, WeeklyBoss::IconCount> weeklyPrizes{{{"Gems", "icons/gems", kit::VioletTile},
                                                                       {"Coins", "icons/coins", kit::GoldTile},
                                                                       {"Medals", "icons/medal", kit::GreenTile},
                                                                       {"PlanePieces", "icons/piece", kit::Tile},
                                                                       {"DronePieces", "icons/piece_drone", kit::Tile},
                                                                       {"PlaneKeys", "icons/key_plane", kit::Tile},
                                                                       {"DroneKeys", "icons/key_drone", kit::Tile},
                                                                       {"RunCoins", "icons/coin", kit::Tile}}};

// The boss's picture has the stage's tens as its number, in two digits: stage 70 shows "boss07",
// and so would stage 75, as the division drops the rest.
mode::Poster addBossPoster(Object& parent, int stage, Vec2 size, Vec2 bossAt, Vec2 bossSize) {
    const mode::Poster poster(parent, "Poster", {0, 0}, size, backgroundTile(campaignBackground(stage)),
                              weeklyLook.accent);
    mode::looming(poster.air(), formatText("boss{0:02}", stage / 10), bossAt, bossSize, kit::colors::orange);
    return poster;
}

void addBossEntry(Object& menu, WeeklyBoss& bosses, int boss) {
    auto& texts = *GM->LocalMng;
    constexpr Vec2 size{mode::cardWidth, 610};
    constexpr Vec2 wayIn{-380, -195};
    // The spread is subtracted so that the first boss is at the top. Entries 610 high on a pitch
    // of 640 leave gaps of 30.
    const auto entry = kit::group(menu, formatText("Boss{0}", boss + 1), {0, -55 - kit::spread(boss, 3, 640)}, size);
    bosses.OBJ_WeeklyBossMenu[boss] = entry;

    const auto poster = addBossPoster(entry, weekly::stage(boss, 0), size, {290, 0}, {680, 530});
    // Here the slot in the texts is pointed at the new label, while the Go and Warning slots are
    // only read to bind a widget.
    texts.TXT_weeklyBoss[WeeklyText::Days + boss] = kit::label(poster, "Days", {-235, 205}, {760, 110}, {78}).left();
    // The exchange hands over the old x and moves it on, so the tiles stand at -530, -350, -170
    // and so on, with 14 between them.
    for (float x = -530; const auto icon : WeeklyBoss::rewardsOf(boss)) {
        const auto tile =
            kit::panel(poster, "Prize", {std::exchange(x, x + 180), 25}, {166, 166}, weeklyPrizes[icon].skin);
        kit::icon(tile, weeklyPrizes[icon].icon, {0, 0}, 130);
    }

    const auto open = kit::group(entry, "Open");
    mode::says(kit::button(open, "Go", wayIn, {470, 150}).onClick([&bosses, boss] { bosses.Select_WeeklyBoss(boss); }),
               texts.TXT_weeklyBoss[WeeklyText::Go + boss]);
    mode::says(kit::blink(kit::tag(open, "Warning", {450, 245}, {340, 76}), 0.6F),
               texts.TXT_weeklyBoss[WeeklyText::Warning]);

    const auto closed = kit::panel(entry, "Closed", wayIn, {470, 130}, kit::Well);
    kit::icon(closed, "icons/lock", {-165, 0}, 90);
    mode::says(kit::label(closed, "Note", {45, 0}, {320, 110}, kit::Caption), "modes.notToday");
    // Open is the only switch for an entry: when it is inactive, the closed note appears and the
    // picture turns grey. The assignment inside the call sets the grey and passes the same value
    // on. Open and Closed use the same place, so they must not show together.
    entry->add<kit::Redraw>(kit::Redraw::EveryStep, [open, closed, view = poster.child(0)] {
        closed->setActive(view->appearance.grey = !open->activeSelf());
    });
}

/// A veil with a word across it, which is child 0.
void addLevelOutcome(Object& button, std::string name, Picture picture, Color color) {
    // Taking 20 off the size leaves a margin of 10 on each side of the card.
    const auto veil = kit::panel(button, std::move(name), {0, 0}, button.size - 20.F, kit::Plate)
                          .tint(kit::colors::night.withAlpha(0.6F));
    // The word has to be made before the icon to be child 0. hide() hides the veil and returns it,
    // so the label goes inside.
    kit::label(veil.hide(), "Outcome", {0, -100}, {700, 190}, {76, color});
    kit::icon(veil, picture, {0, 110}, 220);
}

void addLevelButton(Object& row, WeeklyBoss& bosses, int level) {
    const auto button = kit::group(row, formatText("Level{0}", level + 1),
                                   {kit::spread(level, weekly::levelCount, bossCardPitch), 0}, bossCardSize);
    // A press asks WeeklyBoss to glide to this card. The layer and the collider below let the
    // marker meet it, and the swipe part carries its level.
    bosses.OBJ_LevelSelectBtn[level] = button.onClick([&bosses, level] { bosses.glideTo(level); });
    button->setLayer(bossCardLayer);
    button->add<Collider>(bossCardSize);
    button->add<WeeklyBoss_Swipe>(level);

    const auto pictures = kit::group(button, "Pictures");
    // Every boss's poster for this level is made and hidden, in the order of the bosses, so the
    // same card can show whichever boss was chosen.
    for (int boss = 0; boss < weekly::bossCount; ++boss) {
        addBossPoster(pictures, weekly::stage(boss, level), bossCardSize, {0, 40}, {690, 580}).hide();
    }
    addLevelOutcome(button, "Lock", "icons/lock", Color::white);
    // Made after Lock and before Won and Failed, so the skulls lie over the first veil and under
    // the other two. The width leaves 35 at each end: level 0 has one skull in 150, and level 2
    // has three, 260 across, in 330.
    const auto rank = kit::panel(button, "Rank", {0, -305}, {90 * level + 150, 100}, kit::Pill);
    for (int skull = 0; skull <= level; ++skull)
        kit::icon(rank, "icons/skull", {kit::spread(skull, level + 1, 90), 0}, 80);
    addLevelOutcome(button, "Won", "icons/tick", kit::colors::green);
    addLevelOutcome(button, "Failed", "icons/cross", kit::colors::red);
}

void addLevelRow(Object& screen, WeeklyBoss& bosses) {
    constexpr Vec2 at{0, 490};
    constexpr Vec2 view{kit::screenSize.x, 820};
    // The content is wider than the view by the distance between the first and the last card, so
    // each card can reach the middle. Three levels would need 2 * 830 = 1660 more.
    const auto scroll = kit::scroll(screen, "Levels", at, view,
                                    view + Vec2{bossCardPitch * (weekly::levelCount - 1), 0}, Axis::Horizontal);
    bosses.Scroll_LevelSelectBtn = scroll;
    // Without coasting, the row's own momentum does not compete with a glide to a card.
    bosses.Scroll_LevelSelectBtn->coasts = false;
    bosses.swipe = scroll.child(0)->add<SwipeMenu>();
    bosses.swipe->scrollbar = scroll;
    for (int level = 0; level < weekly::levelCount; ++level) addLevelButton(scroll.child(0), bosses, level);
    // The frame starts on the first card, so the cards must have been made by now.
    bosses.OBJ_SelectImg = kit::selectionFrame(*bosses.OBJ_LevelSelectBtn[0]);

    // It is narrower than the gap between two buttons, so it never meets both.
    const auto marker = kit::group(screen, "Marker", at);
    // The marker is a child of the screen and not of the row, so it stays in the middle while the
    // cards move past it.
    marker->setLayer(bossMarkerLayer);
    marker->add<Collider>(Vec2{10, 100});
    engine::meet(bossMarkerLayer, {bossCardLayer});
}

void addWeeklyReady(Object& screen, WeeklyBoss& bosses) {
    const auto ready = kit::group(screen, "Ready");
    bosses.OBJ_ReadyMenu = ready;
    mode::craftSlots(ready, bosses, -610, 380, weeklyLook.accent);
    // Three buttons share this place. The start button is at the back, this one is before it at
    // -1, and Locked is in front at -2, so hiding the front ones uncovers the next.
    const auto cover = kit::button(ready, "PickFirst", mode::startAt, mode::startSize, kit::Spent).fontSize(54);
    mode::says(cover.onClick(&WeeklyBoss::PlayBtn_Lock), "modes.pickCraft")->setLocalPosition({mode::startAt, -1});
    GM->TXT_NeedEnergyWeekly = mode::startButton(ready).child(1);
    kit::iconButton(ready, "Locked", "icons/lock", mode::startAt, mode::startSize, kit::Spent)
        .onClick(&WeeklyBoss::PlayBtn_Lock)
        ->setLocalPosition({mode::startAt, -2});
    // It is at the height of the craft slots and is made after them, so it lies over them while it
    // shows.
    mode::retryButton(ready, {0, -610}, [&bosses] { bosses.WeeklyBoss_RePlayAD(); });

    // A sibling of Ready, so that it can be shown while Ready is hidden.
    const auto complete = kit::group(screen, "Complete", {0, -720}).hide();
    bosses.OBJ_CompleteMenu = complete;
    kit::rays(complete, {0, 60}, 600);
    kit::icon(complete, "icons/trophy", {0, 80}, 330);
    mode::says(kit::ribbon(complete, "Ribbon", {0, -170}, 860, kit::GoldRibbon),
               GM->LocalMng->TXT_weeklyBoss[WeeklyText::Done]);
}

}  // namespace

void buildWeeklyBoss(Object& screens, GameMnger& gm) {
    WeeklyBoss& bosses = *gm.weeklyBoss;
    auto& texts = *gm.LocalMng;

    const auto menu = mode::screen(screens, "WeeklyMenu", weeklyLook);
    gm.OBJ_WeeklyBossMenu = menu;
    mode::says(mode::title(menu), texts.TXT_weeklyBoss[WeeklyText::Title]);
    mode::says(mode::footnote(menu), "modes.weeklyHint");
    for (int boss = 0; boss < weekly::bossCount; ++boss) addBossEntry(menu, bosses, boss);

    const auto screen = mode::screen(screens, "WeeklyScreen", weeklyLook);
    bosses.OBJ_WeeklyBossSelect = screen;
    bosses.TXT_MenuName = kit::label(screen, "Title", {0, 1010}, {1240, 220}, {84});
    addLevelRow(screen, bosses);

    const auto pane = mode::pane(screen, "Rewards", {0, -165}, {mode::cardWidth, 440}, weeklyLook.accent);
    mode::says(kit::heading(pane, "Heading", {0, 150}, 1200), texts.TXT_weeklyBoss[WeeklyText::Reward]);
    // The tiles all start hidden at the middle of the row, so the ones to be shown must be spread
    // out first.
    const auto row = kit::group(pane, "Row", {0, -40});
    for (int i = 0; const auto& [name, icon, skin] : weeklyPrizes) {
        bosses.OBJ_Reward[i++] = kit::rewardTile(row, name, icon, {0, 0}, {250, 260}, skin).hide();
    }
    addWeeklyReady(screen, bosses);
    // The effects are made last so that they play over everything else on the screen.
    for (auto& effect : bosses.Eff_Reward) effect = kit::burst(screen, "Burst", {0, 0}, 230);
    bosses.Eff_Replay = mode::effect(screen, {0, 0}, 420, weeklyLook.accent);
}

}  // namespace scene
