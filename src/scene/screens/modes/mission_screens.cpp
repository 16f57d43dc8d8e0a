/*
 * Builds the special missions' menu, the screen on which a mission's grade is chosen and its
 * outcome shown, and two read-outs for the play screen. buildSpecialMissions starts it and stores
 * the widgets in GameMode and GameMnger. The menu's cards lead to one shared mission screen, which
 * picks its poster from NUM_gameMode and swaps a selection group for an outcome group.
 * NUM_gameMode counts missions from 1, whereas the arrays and child indices count from 0, so
 * conversions by one appear throughout. The recorded result must be in place before the outcome
 * group is shown.
 */
#include "core/game_mnger.h"
#include "modes/attempt.h"
#include "modes/missions/game_mode.h"

#include "scene/kit/redraw.h"
#include "scene/screens/modes/mode_parts.h"
#include "scene/screens/modes/mode_screens.h"

namespace scene {
namespace {

constexpr mode::Look missionLook{"modes/sky_missions", Color::hex(0x48A8FF)};

/// Positions in TXT_sMission.
struct MissionLabel {
    // Names, Go and Grades are starts of runs indexed by mission or grade: names at 3 to 6, button
    // texts at 7 to 10, grades at 12 to 16. Growing a run means moving what follows it.
    enum { Title, Subtitle = 2, Names, Go = 7, Choose = 11, Grades, Reward = 17, GradeTooLow };
};

struct MissionArt {
    const char* place;
    const char* emblem;
    std::vector<mode::Prop> props;
};

// Entry i belongs to mission number i + 1 and must keep step with the texts at Names + i. The
// first mission's boss is not listed, as addMissionPoster draws it separately.
const std::array<MissionArt, GameMode::missionCount> missionArt{{
    {"backgrounds/islands_1",
     "icons/clock",
     {{"weapons/main1", {-110, -30}, 110, -62},
      {"weapons/main1", {-20, 18}, 110, -62},
      {"planes/plane1", {-250, -105}, 210, -62}}},
    {"backgrounds/canyon_2",
     "icons/warning",
     {{"enemies/mine", {-210, 10}, 100},
      {"enemies/saw", {-80, 110}, 170},
      {"enemies/whale", {130, 150}, 330, 90},
      {"enemies/saw", {350, 110}, 170},
      {"effects/fireball", {60, 70}, 190},
      {"weapons/main1", {-50, -20}, 100, -35},
      {"planes/plane4", {-130, -125}, 200, -35}}},
    {"backgrounds/snow_3",
     "icons/heal",
     {{"items/heal_zone", {170, 70}, 330},
      {"effects/smoke", {-300, -170}, 210, 0, Color::hex(0x303040)},
      {"effects/smoke", {-200, -110}, 160, 40, Color::hex(0x505060)},
      {"effects/fireball", {-130, -70}, 110},
      {"planes/plane2", {-30, -15}, 230, -60}}},
    {"backgrounds/harbour_1",
     "icons/shield",
     {{"enemies/wasp", {-150, 150}, 130},
      {"enemies/hornet", {-20, 95}, 160},
      {"enemies/wasp", {150, 140}, 130},
      {"enemies/dart", {310, 100}, 130},
      {"effects/fireball", {-140, 90}, 130},
      {"weapons/main1", {-150, -10}, 100},
      {"planes/plane6", {-150, -140}, 190}}},
}};

// One list of props serves both poster sizes: a prop lands at origin + at * scale. The first
// plane, at {-250, -105}, goes to {0, -105} on a card (origin {250, 0}, scale 1) and to {-387.5,
// -122.75} on the mission screen (origin {0, 40}, scale 1.55).
mode::Poster addMissionPoster(Object& parent, std::string name, int mission, Vec2 at, float height, Vec2 origin,
                              float scale) {
    const MissionArt& art = missionArt[mission];
    const mode::Poster poster(parent, std::move(name), at, {mode::cardWidth, height}, art.place, missionLook.accent);
    // The boss goes in before the props, so that the planes and shots are drawn over it. It
    // follows the same origin and scale, growing from 400 by 300 to 620 by 465 on the mission
    // screen.
    if (mission == 0) {
        mode::looming(poster.air(), "mission", origin + Vec2{200, 75} * scale, Vec2{400, 300} * scale,
                      kit::colors::red);
    }
    poster.add(art.props, origin, scale);
    return poster;
}

void addMissionCard(Object& menu, GameMode& missions, int i) {
    auto& texts = *GM->LocalMng;
    constexpr float height = 445;
    // Cards are 467 apart and 445 high, which leaves 22 between them.
    const auto card =
        kit::group(menu, formatText("Mission{0}", i + 1), {0, -85 - kit::spread(i, 4, 467)}, {mode::cardWidth, height});
    missions.OBJ_sMissionList[i] = card;

    const auto poster = addMissionPoster(card, "Poster", i, {0, 0}, height, {250, 0}, 1);
    kit::icon(poster, missionArt[i].emblem, {-565, 125}, 110);
    mode::says(kit::label(poster, "Name", {-245, 125}, {490, 130}, {70}).left(),
               texts.TXT_sMission[MissionLabel::Names + i]);
    followText(kit::label(poster, "Task", {-340, -60}, {560, 220}, {44, kit::colors::sky}).left().part<Label>(),
               texts.STR_sMissionInfo[i]);

    // Passes the mission number, i + 1, while the retry handler further down passes the plain
    // index i. Mixing up the two would address the neighbouring mission.
    mode::says(kit::button(card, "Go", {470, -125}, {320, 130}).onClick([i] { GM->Go_SpecialMissionSelect(i + 1); }),
               texts.TXT_sMission[MissionLabel::Go + i]);
    // Both covers start hidden and are added last, so that when shown they lie over the poster and
    // the Go button and block it.
    mode::doneCover(card);
    mode::failedCover(card, [&missions, i] { missions.sMission_RePlayAD(i); });
}

// Fills the selection group: a tab for each grade from D at index 0 to S at index 4, the start
// button, and a lock that can cover that button.
void addMissionChoices(Object& select, GameMode& missions) {
    struct Grade {
        const char* letter;
        std::uint32_t color;
    };
    constexpr std::array<Grade, GameMode::choiceCount> grades{
        {{"D", 0xB8E0E8}, {"C", 0x60FF60}, {"B", 0x70C8FF}, {"A", 0xFF6098}, {"S", 0xFF70FF}}};
    auto& texts = *GM->LocalMng;
    mode::says(kit::heading(select, "Heading", {0, 20}, 1200), texts.TXT_sMission[MissionLabel::Choose]);
    for (int i = 0; i < GameMode::choiceCount; ++i) {
        const auto choice = kit::tab(select, formatText("Choice{0}", i), {kit::spread(i, 5, 250), -155}, {236, 240});
        // The mode is given the tab's child 0 and not the tab itself, so changes made through
        // OBJ_selectDifficult affect that child alone. Child 1 is the caption that gets the
        // grade's text below.
        missions.OBJ_selectDifficult[i] = choice.onClick([&missions, i] { missions.Select_Difficulty(i); }).child(0);
        mode::says(choice.child(1).at({0, -78}).fontSize(42), texts.TXT_sMission[MissionLabel::Grades + i])->size.y =
            60;
        kit::label(choice, "Grade", {0, 28}, {200, 170}, {140, Color::hex(grades[i].color)}).text(grades[i].letter);
    }

    // Child 1 of the start button is its cost text; this relies on the child order
    // kit::priceButton produces.
    GM->TXT_NeedEnergyMode = mode::startButton(select).child(1);
    // Created after the start button and larger than it needs to be seen over it, so while visible
    // it takes the clicks meant for the button and sends them to PlayBtn_Lock.
    const auto lock = kit::panel(select, "Lock", mode::startAt + Vec2{0, 10}, {820, 320}).hide();
    missions.OBJ_startBtnLock = lock.onClick([lock] { GameMode::PlayBtn_Lock(lock); });
    lock.part<Button>().sink = 1;
    mode::says(kit::label(lock, "Message", {0, 100}, {760, 100}, {50, kit::colors::gold}),
               texts.TXT_sMission[MissionLabel::GradeTooLow]);
    kit::icon(lock, "icons/lock", {0, -50}, 160);
}

// The cards are made hidden and on the same spot, so they have to be spread out before several are
// shown together.
void addMissionRewards(Object& screen, GameMode& missions) {
    mode::says(kit::heading(screen, "Heading", {0, -350}, 1200), GM->LocalMng->TXT_sMission[MissionLabel::Reward]);
    const auto row = kit::group(screen, "Rewards", {0, -545});
    const auto add = [&](std::string name, Picture picture, kit::Skin skin) {
        const auto card = kit::rewardTile(row, std::move(name), picture, {0, 0}, {250, 260}, skin).hide();
        kit::burst(card, "Received", {0, 0}, 230);
        return card;
    };
    // Indices into OBJ_reward follow this order: gems 0, medals 1, coins 2, run coins 3. Code that
    // fills the cards by index depends on it.
    missions.OBJ_reward = {add("Gems", "icons/gems", kit::VioletTile), add("Medals", "icons/medal", kit::GreenTile),
                           add("Coins", "icons/coins", kit::GoldTile), add("RunCoins", "icons/coin", kit::Tile)};
}

void addMissionScreen(Object& screens, GameMode& missions) {
    const auto screen = mode::screen(screens, "MissionScreen", missionLook);
    GM->OBJ_SMissionSelectMenu = screen;
    missions.TXT_sMissionTitle = mode::title(screen);
    const auto posters = kit::group(screen, "Posters", {0, 520});
    for (int i = 0; i < GameMode::missionCount; ++i)
        addMissionPoster(posters, "Poster", i, {0, 0}, 800, {0, 40}, 1.55F);
    // Checked at each step, so the poster follows NUM_gameMode even while the screen is open: 3
    // shows child 2, the snow scene. A value outside 1 to 4 shows no poster.
    posters->add<kit::Redraw>(kit::Redraw::EveryStep, [posters] {
        for (int i = 0; i < GameMode::missionCount; ++i) posters.child(i)->setActive(i + 1 == GM->NUM_gameMode);
    });
    kit::image(screen, "Band", {}, {0, 205}, {1316, 146}).tint(kit::colors::night.withAlpha(0.75F));
    missions.TXT_sMissionInfo = kit::label(screen, "Task", {0, 205}, {1240, 136}, {52});

    mode::pane(screen, "Pane", {0, -320}, {mode::cardWidth, 830}, missionLook.accent);
    // The rewards hang on the screen and not on the selection group, so they stay visible when
    // that group gives way to the outcome.
    addMissionRewards(screen, missions);
    const auto select = kit::group(screen, "Select");
    missions.OBJ_selectMenu = select;
    addMissionChoices(select, missions);

    const auto result = kit::group(screen, "Outcome", {0, -120}).hide();
    missions.OBJ_resultMenu = result;
    const auto ribbon = kit::popIn(kit::ribbon(result, "Ribbon", {0, 0}, 1200));
    missions.TXT_sMissionResult = ribbon;
    // Read when called, not when built. The index is NUM_gameMode - 1, so a mission must have been
    // selected before this runs.
    const auto won = [&missions] { return missions.NUM_sMissionResult.at(GM->NUM_gameMode - 1) == Attempt::Done; };
    const auto glory = kit::group(result, "Glory", {0, -850});
    kit::rays(glory, {0, 0}, 560);
    kit::twinkles(glory, {0, 0}, {420, 170}, 14);
    mode::outcomeEmblem(result, {0, -850}, 340, won);
    // Sits on the outcome group, which is shown anew for each result; on the glory group it would
    // be turned off along with it after a loss.
    result->add<kit::Redraw>(kit::Redraw::OnShow, [won, ribbon, glory] {
        ribbon.part<Image>().picture = (won() ? kit::GoldRibbon : kit::RedRibbon).picture;
        glory->setActive(won());
    });
}

/// A read-out on the right edge of the play screen, in a panel that slides in.
kit::Widget addMissionReadout(Object& hud, std::string name, Picture picture, float fontSize) {
    // The holder fixes the place on the screen, so the panel can slide relative to it from {0, 0}.
    // The returned label lies inside the hidden panel, and setting its text does not make it
    // visible.
    const auto panel =
        kit::panel(kit::group(hud, "Holder", {555, 640}), std::move(name), {0, 0}, {310, 130}, kit::Plate)
            .tint(kit::colors::night.withAlpha(0.55F))
            .hide();
    kit::icon(panel, picture, {-102, 0}, 92);
    return kit::label(panel, "Readout", {48, 0}, {200, 124}, {fontSize, kit::colors::gold});
}

}  // namespace

// Needs OBJ_GamePlayCanvas to exist already, because the read-outs are attached to it. The replay
// effect is added after the cards so that it plays over them.
void buildSpecialMissions(Object& screens, GameMnger& gm) {
    auto& missions = gm.get<GameMode>();
    const auto menu = mode::screen(screens, "MissionMenu", missionLook);
    gm.OBJ_SMissionMenu = menu;
    mode::says(mode::title(menu), gm.LocalMng->TXT_sMission[MissionLabel::Title]);
    mode::says(mode::footnote(menu), gm.LocalMng->TXT_sMission[MissionLabel::Subtitle]);
    for (int i = 0; i < GameMode::missionCount; ++i) addMissionCard(menu, missions, i);
    missions.Eff_Replay = mode::effect(menu, {0, 0}, 300, kit::colors::green);

    addMissionScreen(screens, missions);
    missions.TXT_bossTimer = addMissionReadout(*gm.OBJ_GamePlayCanvas, "ChaseTimer", "icons/clock", 76);
    missions.TXT_escape = addMissionReadout(*gm.OBJ_GamePlayCanvas, "Escapes", "icons/warning", 46);
}

}  // namespace scene
