/*
 * Builds the raid's screen: the boss at the top, the damage bar with its reward steps in the
 * middle, and below them either the start controls or the victory group. RaidMnger and GameMnger
 * receive references to the parts that change. The boss is the exception, as it asks RaidMnger at
 * every step whether it is still alive.
 */
#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "modes/raid/raid_mnger.h"
#include "scene/kit/redraw.h"
#include "scene/screens/modes/mode_parts.h"
#include "scene/screens/modes/mode_screens.h"
#include "services/leaderboard_manager.h"

namespace scene {
namespace {

constexpr mode::Look raidLook{"modes/sky_raid", Color::hex(0xD060FF)};

void addRaidBoss(Object& screen, RaidMnger& raid) {
    kit::rays(screen, {0, 480}, 1250, raidLook.accent.withAlpha(0.4F));
    const auto boss = mode::looming(screen, "raid", {0, 490}, {1240, 660}, Color::hex(0xFF70D0));
    // The boss turns grey once it is beaten. The lambda keeps a reference to raid, which must
    // therefore outlive the screen.
    boss->add<kit::Redraw>(kit::Redraw::EveryStep, [&raid, boss] { boss->appearance.grey = !raid.bossAlive(); });
    kit::stripe(screen, "Band", {0, 120}, {1440, 120});
    raid.TXT_riadMessage = kit::label(screen, "Message", {0, 120}, {1240, 116}, {46});
}

void addRaidDamage(Object& screen, RaidMnger& raid) {
    // Shared by both gauges and the figure of the damage dealt, so that they stay on top of one
    // another.
    constexpr Vec2 barAt{-5, -55}, barSize{1090, 64};
    const auto pane = mode::pane(screen, "Damage", {0, -215}, {mode::cardWidth, 510}, raidLook.accent);
    const auto reached = kit::gauge(pane, "Reached", barAt, barSize, kit::OrangeFill);
    const auto counted = kit::gauge(pane, "Counted", barAt, barSize, kit::RedFill);
    // Counted lies exactly over Reached, so its own Image is switched off to leave the orange bar
    // in view.
    counted.part<Image>().setEnabled(false);
    mode::notch(kit::backFigures(counted, 460));
    kit::icon(pane, "icons/raid", {-575, barAt.y}, 130);
    raid.bossHpSliderDamage = reached;
    raid.bossHpSlider = counted;

    for (int step = 0; step < RaidMnger::rewardCount; ++step) {
        // Five fifths of 1090 have six ends, 218 apart. Adding 1 skips the empty end, so step 0
        // stands at one fifth and step 4 at the full bar.
        const float x = barAt.x + kit::spread(step + 1, 6, barSize.x / 5);

        raid.BTN_reward[step] = mode::rewardStep(kit::group(pane, "Holder", {x, 115}), formatText("Step{0}", step + 1),
                                                 RaidMnger::rewards[step], {0, 0});
    }
    raid.TXT_bossHp = kit::label(pane, "Dealt", barAt, {440, 60}, {42});
    raid.TXT_raidScore = kit::label(pane, "Score", {-260, -170}, {500, 90}, {62}).left();
    raid.TXT_raidBestScore = kit::label(pane, "Best", {320, -170}, {600, 90}, kit::Value).right();
    kit::image(pane, "ScoreInfo", "icons/info", {-575, -170}, {96, 96}).onClick(*GM, &RankingScreens::Go_ScoreInfo);
}

}  // namespace

void buildRaid(Object& screens, GameMnger& gm) {
    auto& raid = gm.get<RaidMnger>();
    auto& texts = *gm.LocalMng;
    // Only a function is stored here. The stage's template is loaded when that function is run on
    // an object.
    gm.OBJ_raidLevel[0] = [](Object& self) { app().loadTemplate("StageRaid")(self); };

    const auto screen = mode::screen(screens, "RaidMenu", raidLook);
    gm.OBJ_RaidMene = screen;
    addRaidBoss(screen, raid);
    mode::says(mode::title(screen), texts.TXT_raid[0]);
    raid.TXT_timer = kit::label(screen, "Timer", {0, 905}, {1100, 90}, {70, kit::colors::gold});
    raid.bossTimeSlider = kit::gauge(screen, "Period", {0, 840}, {700, 34}, kit::VioletFill);
    addRaidDamage(screen, raid);

    // Ready starts visible and Complete hidden. They are separate groups so that each can be
    // switched as a whole.
    const auto ready = kit::group(screen, "Ready");
    raid.OBJ_StartMenu = ready;
    mode::craftSlots(ready, raid, -660, 320, raidLook.accent);
    const auto start = mode::startButton(ready);
    raid.BTN_raidStart = start;
    // Child 1 is the label with the energy. buildModes hangs its mark on it afterwards.
    gm.TXT_NeedEnergyRaid = start.child(1);
    mode::says(mode::footnote(ready), texts.TXT_raid[1]);

    const auto complete = kit::group(screen, "Complete", {0, -760}).hide();
    raid.OBJ_CompleteMenu = complete;
    kit::rays(complete, {0, 50}, 560);
    kit::icon(complete, "icons/trophy", {0, 70}, 320);
    followText(kit::ribbon(complete, "Ribbon", {0, -170}, 860, kit::GoldRibbon).part<Label>(),
               texts.STR_gameMenu[GameMenuText::Victory]);

    // It belongs to the screen and not to Ready or Complete, so hiding either group leaves it in
    // place.
    const auto ranking = kit::menuButton(screen, "RaidRanking", "icons/ranking", {590, -1120}, 176);
    mode::says(ranking.onClick([&gm] { gm.Go_RankingMenu(RankingKind::Raid); }), texts.TXT_Ranking[0]);
}

}  // namespace scene
