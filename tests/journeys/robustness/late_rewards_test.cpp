/*
 * Hands out rewards at moments when the screen that asked for them has been left, covered or
 * replaced by a run. The rewards are granted by direct calls, so each test picks the exact moment.
 * It then checks that the prize is paid once, that it waits for the menus if need be, and that the
 * screens keep their ways out.
 */
#include "driver/flight.h"
#include "driver/mode_runs.h"
#include "services/admob_ad_manager.h"
#include "support/journey.h"

namespace {

/// Rewards that arrive a moment after what asked for them, when the player has gone elsewhere.
class LateRewardJourney : public Journey {
protected:
    LateRewardJourney() { game.load(Save::Middle).set("Randombox_free", 1).set("RemainingTime", 5); }

    // Sets the kind first, because the reward call takes no argument. No advert is shown.
    void rewardAdvert(int kind) {
        auto& adverts = manager<AdmobAdManager>();
        adverts.Num_ad = kind;
        adverts.AdReward();
    }
};

/// Where a spin's advert reward finds the wheel, and the way back to the wheel after its prize.
struct SpinCase {
    const char* name;
    std::function<void(driver::Game&)> before, after, backToTheWheel;
};

// An empty std::function throws when called, so steps with nothing to do need a function that does
// nothing.
const auto none = [](driver::Game& /*game*/) {};

// The names become test names, so they may hold only letters and digits.
const SpinCase spinCases[] = {
    {"LeftForTheMap", [](driver::Game& game) { game.tap("WheelIcon").back().tap("LobbyMenu/Start"); }, none,
     [](driver::Game& game) { game.back().tap("WheelIcon"); }},
    {"InABoxPick", [](driver::Game& game) { game.tap("WheelIcon").tap("Pick"); }, none,
     [](driver::Game& game) { game.waitFor("Take").tap("Take").tap("RewardPopup/Frame/Collect"); }},
    {"HiddenInItsSpin", [](driver::Game& game) { game.tap("WheelIcon"); },
     [](driver::Game& game) { game.gm().OBJ_MainCanvas->hide().show(); },  // as a run does with the menus
     none},
};

void PrintTo(const SpinCase& spin, std::ostream* out) { *out << spin.name; }

class LateSpinJourney : public LateRewardJourney, public testing::WithParamInterface<SpinCase> {};

TEST_P(LateSpinJourney, PaysOnceAndLeavesTheWheelItsWayOut) {
    const SpinCase& spin = GetParam();
    game.seed(3).boot();  // whose prizes come in the pop-up
    spin.before(game);
    rewardAdvert(AdKind::Roulette);
    spin.after(game);
    game.tap("RewardPopup/Frame/Collect");
    // The fixture starts with 5, so 4 here and a mission count of 1 mean that exactly one spin was
    // paid.
    EXPECT_EQ(game.savedInt("RemainingTime"), 4);
    EXPECT_EQ(game.savedInt("Mission_Roulette"), 1);

    spin.backToTheWheel(game);
    // Asserted first, or the back key below might reach the lobby from some other screen and prove
    // nothing.
    ASSERT_EQ(gm().GS, GameState::RandomBoxMenu);
    game.back();
    EXPECT_EQ(gm().GS, GameState::Lobby);
}

INSTANTIATE_TEST_SUITE_P(, LateSpinJourney, testing::ValuesIn(spinCases),
                         [](const auto& test) { return test.param.name; });

TEST_F(LateRewardJourney, WhatARunBringsWaitsForTheMenus) {
    struct Case {
        const char* what;
        std::function<void(GameMnger&)> grant;
        const char* shown;
    };
    const Case cases[] = {
        {"a pop-up", [](GameMnger& gm) { gm.Get_CoinPopup(100); }, "RewardPopup/Frame/Collect"},
        {"a free draw", [](GameMnger& gm) { gm.Go_SupplyShuffle1_Free(); }, "SupplyResult"},
    };
    for (const auto& [what, grant, shown] : cases) {
        driver::fly(game, {.level = 12});
        game.waitFor("Hud/Pause", 10);
        grant(gm());
        game.step();
        // The prize must neither open over the run nor cover its pause button; it appears only
        // once the run is given up.
        EXPECT_FALSE(game.shown(shown)) << what;
        EXPECT_TRUE(game.reachable("Hud/Pause")) << what;
        driver::giveUpRun(game);  // the back key pauses
        game.waitFor(shown);
    }
}

TEST_F(LateRewardJourney, AScreenThatKeepsTheWalletAwayKeepsItAwayAfterAReward) {
    // Each list is the path of taps to one screen, and its last name labels a failure.
    const std::vector<std::vector<const char*>> screens = {{"Options", "Videos"}, {"RightIcons/Ranking"}};
    for (const auto& taps : screens) {
        game.boot();
        for (const char* name : taps) game.tap(name);
        gm().Get_PremiumPopup(1);
        game.tap("RewardPopup/Frame/Collect");
        EXPECT_FALSE(game.reachable("Coins/Buy")) << taps.back();
    }
}

}  // namespace
