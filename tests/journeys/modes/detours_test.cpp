// Leaving a mode by another way than its back button, and coming back to it.

#include "journeys/modes/mode_journey.h"

namespace {

class ModeDetourJourney : public ModeJourney {
protected:
    /// The currency bar leads to the shop from anywhere. The time deal, which it would open, is over.
    driver::Game& toLobbyThroughShop() { return game.set("Timedeal", 2).tap("Gems/Buy").tap("LobbyTab"); }
};

TEST_F(ModeDetourJourney, TheEndlessModeDoesNotFollowThePlayerIntoAnother) {
    openMode(game.boot(), "Endless").tap("Bombs/Go").tap("Launch");
    toLobbyThroughShop();
    EXPECT_FALSE(game.shown("BuffOffer"));

    openMode(game, "SpecialMission").tap("Mission2/Go");
    takeOff(game);
    EXPECT_EQ(gm().NUM_infinityMode, 0);
    EXPECT_EQ(game.savedInt("InfinityBomb_Play"), 0);
}

TEST_F(ModeDetourJourney, AnEndlessPlayIsRefusedOnceItsGemsHaveGoneOnEnergy) {
    openMode(game.set("gem", 60).set("InfinityBomb_Play", 2).boot(), "Endless").tap("Bombs/Go").tap("LaunchForGems");
    game.tap("Energy/Buy").tap("EnergyShop/ForGems").wait(2).tap("Collect").tap("BuffOffer/Start");
    EXPECT_EQ(settled("gem"), 10);
    EXPECT_EQ(gm().GS, GameState::InfinityResult);
    EXPECT_EQ(gm().NUM_energy, 200);
}

TEST_F(ModeDetourJourney, TheWeeklyBossForgetsThePickedPlane) {
    openMode(game.boot(), "WeeklyBoss").tap("Boss3/Go");
    pickCraft(game, 1, 0);
    game.tap("DroneSlot");
    toLobbyThroughShop();
    EXPECT_FALSE(game.shown("DronePicker"));
    EXPECT_FALSE(openMode(game, "WeeklyBoss").tap("Boss3/Go").reachable("Launch"));
}

TEST_F(ModeDetourJourney, AChallengesResultDoesNotStayOnTheNextOnesScreen) {
    openMode(game.boot(), "Challenge").tap("Challenge1/Go");
    pickCraft(game, 0, 0);
    takeOff(game);
    giveUpRun(game);
    awaitResult(game);
    // The result has put the other two buttons of the bar away.
    game.set("Timedeal", 2).gm().Go_ShopFromPopup();
    EXPECT_TRUE(openMode(game.tap("LobbyTab"), "Challenge").tap("Challenge2/Go").shown("PlaneSlot"));
}

TEST_F(ModeDetourJourney, AMissionOpensAfterAResultAndAVisitToTheMap) {
    openMode(game.boot(), "SpecialMission").tap("Mission2/Go");
    takeOff(game);
    giveUpRun(game);
    awaitResult(game);
    game.back().back().wait(1.2F).tap("SpecialMissionIcon/Button").tap("Mission3/Go");
    EXPECT_TRUE(game.reachable("Launch"));
}

}  // namespace
