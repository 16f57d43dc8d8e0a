/*
 * Builds the two challenge screens: a menu with one card for each challenge, and a single detail
 * screen that serves whichever challenge is chosen. Labels, covers, ticks and rewards are stored
 * in arrays of ChallengeMode, and the rules fill and show them by index. Posters read the current
 * stage themselves at every step, so a new daily roll or another choice changes the ground without
 * a rebuild. The detail screen's lower part holds either the preparation for a run or its outcome.
 */
#include "core/game_mnger.h"
#include "core/stage/run_setup.h"
#include "modes/challenges/challenge_mode.h"
#include "scene/kit/redraw.h"
#include "scene/screens/modes/mode_parts.h"
#include "scene/screens/modes/mode_screens.h"
#include "scene/templates/backgrounds/backgrounds.h"

namespace scene {
namespace {

constexpr mode::Look challengeLook{"modes/sky_challenge", Color::hex(0xFFB030)};

/// Positions in TXT_challenge. The failed labels run from the third challenge to the first.
struct ChallengeText {
    // Names begin at 2, and Names, Done and Failed are each read with the challenge's index added.
    // Inserting a value before Missions would shift Names but not the groups after it.
    enum { Title, Subtitle, Names, Missions = 9, Done = 12, Failed = 15 };
};

const std::array<std::vector<mode::Prop>, ChallengeMode::challengeCount> challengeFoes{{
    {{"enemies/wasp", {70, 165}, 170}, {"enemies/wasp", {490, 165}, 170}, {"enemies/hornet", {280, 70}, 250}},
    {{"enemies/sickle", {40, 150}, 170}, {"enemies/sickle", {520, 150}, 170}, {"enemies/scorpion", {280, 80}, 300}},
    {{"enemies/dart", {-10, -20}, 130}, {"enemies/dart", {570, -20}, 130}, {"enemies/condor", {280, 95}, 540}},
}};

/// Keeps a poster on the ground of a stage that is rolled anew every day.
void followStage(const mode::Poster& poster, const std::function<int()>& stage) {
    // Runs at every step but looks up a picture only when the stage has changed. The exchange
    // stores the new number and returns the old: with 5 shown and stage 8, it compares 5 with 8,
    // loads the ground once and finds 8 equal next time. The initial -1 is no stage, so the first
    // step loads a picture. `stage` is copied, since it is called long after this function
    // returns.
    poster->add<kit::Redraw>(kit::Redraw::EveryStep, [&ground = poster.ground(), stage, shown = -1]() mutable {
        if (std::exchange(shown, stage()) != stage()) ground.picture = backgroundTile(campaignBackground(stage()));
    });
}

void addChallengePrizes(Object& card, int challenge) {
    using Rewards = ChallengeMode::Rewards;
    // Each prize takes the current place and moves the next one 190 to the right. The second
    // challenge gets tiles at -530, -340 and -150; the others stop at -340.
    float x = -530;
    const auto add = [&](Picture picture, int amount, kit::Skin skin) {
        // An amount of 0 stands for a prize without a fixed number and is shown as "+".
        kit::rewardTile(card, "Prize", picture, {std::exchange(x, x + 190), -145}, {176, 190}, skin)
            .text(amount > 0 ? std::to_string(amount) : "+");
    };
    if (challenge == 0) add("icons/coins", Rewards::Coins, kit::GoldTile);
    if (challenge == 1) add("icons/piece", Rewards::Pieces, kit::Tile);
    if (challenge == 1) add("icons/piece_drone", Rewards::Pieces, kit::Tile);
    if (challenge == 2) add("icons/gems", Rewards::Gems, kit::VioletTile);
    add("icons/medal", 0, kit::GreenTile);
}

void addChallengeCard(Object& menu, ChallengeMode& challenges, int i) {
    auto& texts = *GM->LocalMng;
    const mode::Poster card(menu, formatText("Challenge{0}", i + 1), {0, -85 - kit::spread(i, 3, 620)},
                            {mode::cardWidth, 590}, {}, challengeLook.accent);
    card.add(challengeFoes[i]);
    followStage(card, [&challenges, i] { return challenges.NUM_challengeStage[i]; });
    // The challenge's index sets the number of skulls: one for the first, three for the last, at
    // -575, -491 and -407.
    for (int skull = 0; skull <= i; ++skull) kit::icon(card, "icons/skull", {-575 + 84 * skull, 205}, 84);
    challenges.TXT_challengeStage[i] = kit::label(card, "Stage", {-305, 70}, {620, 150}, {124}).left();
    addChallengePrizes(card, i);
    // The index is copied into the handler, so each button keeps its own challenge after the loop
    // has moved on.
    mode::says(kit::button(card, "Go", {380, -175}, {460, 150}).onClick([i] { GM->Go_ChallengeMapSelect(i); }),
               texts.TXT_challenge[ChallengeText::Names + i]);

    // Failed + 2 - i gives 17, 16 and 15 for the three cards, while the done labels below run
    // forwards from 12 to 14.
    challenges.OBJ_ChallengeFaild[i] =
        mode::says(mode::failedCover(card, [&challenges, i] { challenges.Challenge_RePlayAD(i); }),
                   texts.TXT_challenge[ChallengeText::Failed + 2 - i]);
    challenges.OBJ_ChallengeComplete[i] =
        mode::says(mode::doneCover(card), texts.TXT_challenge[ChallengeText::Done + i]);
}

void addChallengeRewards(Object& screen, ChallengeMode& challenges) {
    using Rewards = ChallengeMode::Rewards;
    const mode::Poster view(screen, "View", {0, 690}, {mode::cardWidth, 460}, {}, challengeLook.accent);
    // NUM_tempDiifcult is used as an index at every step, even before a choice is made, so it has
    // to stay within the challenges.
    followStage(view, [&challenges] { return challenges.NUM_challengeStage[challenges.NUM_tempDiifcult]; });
    mode::says(kit::heading(view, "Heading", {0, 160}, 1200), GM->LocalMng->TXT_sMission[17]);
    const auto row = kit::group(view, "Rewards", {0, -40});
    // All five tiles start hidden at the same point in the row; showing and spacing them is left
    // to the rules.
    const auto add = [&](std::string name, Picture picture, int amount, kit::Skin skin) {
        return mode::reward(row, std::move(name), picture, {0, 0}, skin).text(std::to_string(amount)).hide();
    };
    // The list's order is the index by which the rules find a reward: coins 0, plane piece 1,
    // drone piece 2, gems 3, run coins 4. The braces are evaluated from left to right, so the
    // tiles are children of the row in that order too. The two pieces get no picture here, and the
    // run coins start from 0.
    challenges.OBJ_challengeReward = {
        add("Coins", "icons/coins", Rewards::Coins, kit::GoldTile), add("PlanePiece", {}, Rewards::Pieces, kit::Tile),
        add("DronePiece", {}, Rewards::Pieces, kit::Tile), add("Gems", "icons/gems", Rewards::Gems, kit::VioletTile),
        add("RunCoins", "icons/coin", 0, kit::Tile)};
}

void addChallengeMissions(Object& screen, ChallengeMode& challenges) {
    constexpr int count = ChallengeMode::missionCount;
    const auto pane = mode::pane(screen, "Missions", {0, 80}, {mode::cardWidth, 700}, challengeLook.accent);
    mode::says(kit::heading(pane, "Heading", {0, 275}, 1200), GM->LocalMng->TXT_challenge[ChallengeText::Missions]);
    for (int i = 0; i < count; ++i) {
        // The rows go downwards by 180 from 135, so the first three stand at 135, -45 and -225.
        const auto row = kit::panel(pane, formatText("Mission{0}", i + 1), {0, 135 - 180 * i}, {1240, 160}, kit::Row);
        const auto box = kit::panel(row, "Box", {-535, 0}, {104, 104}, kit::DarkTile);
        // One array holds both marks: ticks in the first half, crosses in the second. With three
        // missions, mission 0 uses 0 and 3. Both start hidden in the same box, so only one of a
        // pair should be shown.
        challenges.OBJ_missionComplete[i] =
            kit::popIn(kit::image(box, "Passed", "icons/tick", {4, 6}, {116, 116})).hide();
        challenges.OBJ_missionComplete[count + i] =
            kit::popIn(kit::image(box, "Missed", "icons/cross", {0, 0}, {96, 96})).hide();
        challenges.TXT_challengeMission[i] = kit::label(row, "Goal", {-40, 0}, {830, 140}, {52}).left();
        challenges.TXT_MissionReward[i] = kit::amount(row, "Medals", "icons/medal", {500, 0}, {210, 96});
    }
}

void addChallengeOutcome(Object& screen, ChallengeMode& challenges) {
    const auto outcome = kit::group(screen, "Outcome", {0, -600}).hide();
    challenges.OBJ_CompleteMenu = outcome;
    kit::label(outcome, "Title", {0, -270}, {1240, 140}, {96, kit::colors::gold});
    // The emblem is given a function and not the value, because the run's result is not known
    // while the screen is being built.
    mode::outcomeEmblem(outcome, {0, 40}, 400, [&challenges] { return challenges.OK_victory; });

    const auto glory = kit::group(screen, "Glory").hide();
    // The emblem's centre is at -600 + 40, so -560 puts the rays right behind it. Depth 1 keeps
    // them behind the outcome, which is a separate group and can be shown without them.
    glory->setLocalPosition({0, -560, 1});
    challenges.Eff_challengeClear = glory;
    kit::rays(glory, {0, 0}, 820);
    kit::twinkles(glory, {0, 0}, {520, 220}, 16);
    kit::burst(glory, "Burst", {0, 0}, 520).show();
}

}  // namespace

// The menu comes first, then the detail screen, whose parts are added from top to bottom.
// ChallengeMode is fetched once and passed to each helper, which stores its widgets there.
void buildChallenges(Object& screens, GameMnger& gm) {
    auto& challenges = gm.get<ChallengeMode>();
    auto& texts = *gm.LocalMng;

    const auto menu = mode::screen(screens, "ChallengeMenu", challengeLook);
    gm.OBJ_ChallengeMenu = menu;
    mode::says(mode::title(menu), texts.TXT_challenge[ChallengeText::Title]);
    mode::says(mode::footnote(menu), texts.TXT_challenge[ChallengeText::Subtitle]);
    for (int i = 0; i < ChallengeMode::challengeCount; ++i) addChallengeCard(menu, challenges, i);
    challenges.Eff_challengeReplay = mode::effect(menu, {0, 0}, 380, kit::colors::green);

    const auto screen = mode::screen(screens, "ChallengeScreen", challengeLook);
    gm.OBJ_ChallengeMapSelect = screen;
    // This title gets no fixed text, since the screen is shared by all the challenges.
    challenges.TXT_currentLevel = mode::title(screen);
    addChallengeRewards(screen, challenges);
    addChallengeMissions(screen, challenges);
    addChallengeOutcome(screen, challenges);
    challenges.Eff_missionClear = kit::burst(screen, "Burst", {0, 0}, 190, kit::colors::green);

    // Takes up the same lower part of the screen as the outcome, which starts hidden, so the two
    // are meant to be shown in turn.
    const auto ready = kit::group(screen, "Ready");
    challenges.OBJ_PlaneSelectMenu = ready;
    mode::craftSlots(ready, challenges, -540, 460, challengeLook.accent);
    const auto start = mode::startButton(ready);
    // Starts disabled and is stored so that the rules can enable it. The energy label below is the
    // button's second child, so it depends on the order in which mode::startButton adds its parts.
    challenges.BTN_challengeStart = start.disabled();
    gm.TXT_NeedEnergyChall = start.child(1);
    mode::says(mode::footnote(ready), texts.TXT_raid[1]);
}

}  // namespace scene
