/*
 * Plays the special missions and checks their buffs, entry conditions, rewards and ways to fail.
 * choose() boots the game and opens a mission's card, takeOff() starts the run, and outcome()
 * waits for the result and reads what was saved. Buffs and choices are made on the card between
 * those calls. After a failure, an advert reopens the mission and the same test goes on to win it.
 */
#include "journeys/modes/mode_journey.h"
#include "modes/missions/game_mode.h"
#include "player/player.h"
#include "world/enemies/enemy.h"

namespace {

class MissionJourney : public ModeJourney {
protected:
    void choose(int mission) { openMode(game.boot(), "SpecialMission").tap(formatText("Mission{0}/Go", mission)); }

    // Returns 1 for a failure and 2 for a success. The limit bounds the wait for the menus, so a
    // mission that has to be played out needs a longer one than the default.
    int outcome(int mission, float limit = 30) {
        awaitMenus(game, limit);
        awaitResult(game);
        return game.savedInt(formatText("sMissionResult_{0}", mission));
    }
};

TEST_F(MissionJourney, TheFirstBuffIsFreeAndLaterOnesTakeAWholeAdvert) {
    choose(2);
    game.tap("Launch").tap("FreeOffer/Health");
    EXPECT_EQ(game.text("Held/Effect"), "HP +30%");
    game.back().tap("Launch");
    // The free buff is offered once; a second Launch must not bring it back.
    EXPECT_FALSE(game.shown("FreeOffer"));
    game.tap("Attack/Watch").skipAdvert();
    // A skipped advert leaves the held buff in place. Only the one watched to its end, below,
    // replaces it.
    EXPECT_EQ(game.savedInt("Buff"), 2);
    game.wait(1).tap("Bomb/Watch").watchAdvert().back();

    takeOff(game);
    EXPECT_EQ(gm().NUM_bombItem, 2);
    giveUpRun(game);
    awaitResult(game);
    game.back().tap("Mission3/Go").tap("Launch");
    // The run has used the buff up, and losing it does not bring the free offer back.
    EXPECT_FALSE(game.shown("Held") || game.shown("FreeOffer"));
}

TEST_F(MissionJourney, NothingStartsWithoutTheGradeOrTheEnergy) {
    game.set("energy", 5).set("modeDifficult2", 77);
    choose(2);
    // The saved choice 77 does not exist, yet the card has to open at a valid level.
    EXPECT_EQ(gm().NUM_currentLevel, 10);
    game.tap("Choice2").tap("Choice4");
    EXPECT_FALSE(game.reachable("Launch"));
    // Choice 4 needs a higher grade. It can be looked at, rewards included, but the last allowed
    // choice stays saved.
    EXPECT_EQ(game.savedInt("modeDifficult2"), 2);
    EXPECT_EQ(game.text("Rewards/Gems/Amount"), "6");

    game.tap("Choice2").tap("Launch").tap("BuffOffer/Start");
    // 5 energy is not enough even for an allowed choice. The shop opens instead of the run, and
    // nothing is deducted.
    EXPECT_TRUE(gm().OK_EnergyShop);
    EXPECT_EQ(gm().NUM_energy, 5);
}

TEST_F(MissionJourney, ASuccessPaysByItsChoiceAndClosesTheMissionForTheDay) {
    struct Case {
        int mission, choice, energy, gems, medals, coins;
    };
    // The first case pays 1000 coins and 20 medals, the second 6 gems and 35 medals. Both add the
    // 37 coins earned in flight to the 25,000 at the start.
    for (const Case& paid : {Case{2, 0, 96, 400, 140, 26'037}, Case{3, 4, 92, 406, 155, 25'037}}) {
        // Loading again undoes the previous case, and the raised grade opens choice 4.
        game.load(Save::Middle).set("playerGrade1", 4);
        choose(paid.mission);
        takeOff(game.tap(formatText("Choice{0}", paid.choice)));
        EXPECT_EQ(gm().NUM_energy, paid.energy);
        gm().StageClear();
        game.waitUntil([&] { return gm().GS == GameState::StageClear; });
        // Set only after the stage is cleared, so that coins picked up before cannot change the
        // sum.
        gm().NUM_earnedCoins = 37;
        awaitMenus(game);
        EXPECT_EQ(game.back().gm().GS, GameState::SpecialMissionSelect) << "the result holds the back key";

        EXPECT_EQ(outcome(paid.mission), 2);
        EXPECT_FALSE(game.back().reachable(formatText("Mission{0}/Go", paid.mission)));
        EXPECT_EQ(settled("coin"), paid.coins);
        EXPECT_EQ(gm().NUM_gem, paid.gems);
        EXPECT_EQ(gm().NUM_medal, paid.medals);
        passDays(paid.choice);
        EXPECT_EQ(game.reachable("Mission2/Go"), paid.choice > 0);
        game.quit();
    }
}

TEST_F(MissionJourney, TheChaseFailsWithTheClockAndAnAdvertReopensIt) {
    choose(1);
    takeOff(game);
    // With the guns silent the boss survives and the clock alone decides the run.
    game.wait(2).gm().OBJ_Player->get<Player>().PlayerShotStop();
    game.wait(149);
    EXPECT_EQ(game.text("ChaseTimer/Readout"), "0:01");
    EXPECT_EQ(outcome(1), 1);
    EXPECT_EQ(gm().NUM_medal, 120);

    takeOff(game.back().tap("Mission1/Retry").watchAdvert().tap("Mission1/Go"));
    const auto& missions = manager<GameMode>();
    game.wait(12);
    // Far more damage than a boss can take, so the second chase ends as a success at once.
    missions.OBJ_Mode1Boss->get<Enemy>().OnDamage(1e9F);
    EXPECT_EQ(outcome(1), 2);
}

TEST_F(MissionJourney, TheFifthEscapeEndsTheDefence) {
    choose(4);
    takeOff(game);
    game.wait(2).gm().OBJ_Player->get<Player>().PlayerShotStop();
    // The flag marks the end of the run, not a win: the saved outcome is still a failure.
    game.waitUntil([&] { return gm().OK_stageClear; }).wait(3);
    EXPECT_EQ(manager<GameMode>().TXT_escape->text(), "Escaped 5/5");
    EXPECT_EQ(outcome(4), 1);

    takeOff(game.back().tap("Mission4/Retry").watchAdvert().tap("Mission4/Go"));
    game.pilot.engaged = true;
    // This time the pilot fights, and the defence has to be held to its end, hence the longer
    // limit.
    EXPECT_EQ(outcome(4, 130), 2);
}

}  // namespace
