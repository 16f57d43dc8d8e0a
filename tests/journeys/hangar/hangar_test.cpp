/*
 * Takes planes and drones through levelling, evolving, unlocking, equipping and test flights, and
 * checks the price, the saved result and the effect in a flight. Tests prepare a save with set,
 * enter through openHangar, which boots the game, and sit through an evolution's ceremony before
 * they go on. Save keys count craft from 1 while the game's arrays and current craft count from 0.
 * Since booting reads the save, a change of saved values between two visits is preceded by a quit.
 */
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "journeys/stage/stage_journey.h"

using testing::HasSubstr;

class HangarJourney : public StageJourney {
protected:
    void openHangar() { game.boot().tap("HangarTab"); }
    // The back key is locked while the ceremony runs, so the lock has to lift before the press
    // that leaves it. A failed ASSERT_EQ returns from this helper alone; the calling test carries
    // on.
    void sitThroughCeremony() {
        ASSERT_EQ(gm().GS, GameState::EvolveMenu);
        game.waitUntil([this] { return !gm().OK_backLock; }, 7).back();
    }
};

TEST_F(HangarJourney, LevelsAreFreeUntilTheFirstCraftReachesThreeAndThenCostCoins) {
    game.load(Save::Early).set("playerLevel1", 2).set("coin", 610);
    openHangar();
    game.tap("LevelUp");
    EXPECT_EQ(gm().NUM_coin, 610);
    // The plane went from level 2 to 3 for nothing; the step from 3 to 4 takes the whole 610
    // coins, so the third press below meets an empty purse.
    game.tap("LevelUp");
    EXPECT_EQ(game.savedInt("coin"), 0);

    game.tap("LevelUp");
    EXPECT_THAT(game.text("NotEnough/Message"), HasSubstr("coins"));
    EXPECT_EQ(game.savedInt("playerLevel1"), 4);
    // Both steps count for the mission, the free one as well as the paid one; the refused press
    // adds nothing.
    EXPECT_EQ(game.savedInt("Mission_Upgrade"), 2);

    // Moving on to two further craft gives the game two chances to report the first plane's level
    // 4, and the event may still appear just once.
    game.back().tap("TimeDeal/Close").tap("Craft2").tap("Craft3");
    EXPECT_THAT(events(), testing::Contains(testing::AllOf(HasSubstr("Plane_1"), HasSubstr("=4"))).Times(1));
}

TEST_F(HangarJourney, APlaneEvolvesByHalfStepsAndTheSecondBringsASkill) {
    game.load(Save::Middle).set("playerLevel1", 60).set("playerPiece1", 165).set("gem", 700).set("coin", 500'000);
    openHangar();
    game.tap("MaxLevel");
    EXPECT_EQ(game.text("NextGrade"), "B+");
    EXPECT_FALSE(game.shown("NewSkill"));
    // Back is pressed four seconds into the ceremony and has to be ignored: sitThroughCeremony
    // first asserts that the EvolveMenu is still open.
    game.tap("Confirm").wait(4).back();
    sitThroughCeremony();

    game.tap("Evolve").tap("ConfirmPlane");
    EXPECT_EQ(gm().GS, GameState::EvolveInfoMenu) << "ten levels are missing";
    game.back();
    // The first half step raised the limit from 60 to 70. Ten presses reach it, LevelUp goes away,
    // and the second half step lifts the limit to the 80 that the ceremony counts up to.
    for (int level = 60; level < 70; ++level) game.tap("LevelUp");
    EXPECT_FALSE(game.reachable("LevelUp"));
    game.tap("Evolve").tap("ConfirmPlane").wait(5.8F);
    EXPECT_EQ(game.text("Ceremony/Counter"), "80");
    EXPECT_EQ(game.text("NewSkill/Description"), "HP +10%");
    sitThroughCeremony();
    EXPECT_TRUE(game.shown("Skill4/NewSkillEffect"));

    game.boot();
    const PlayerSelect& plane = gm().planeEntry(0);
    // The second half step turns the plus back to 0 and raises the grade to 3. Both steps together
    // took 160 of the 165 pieces. Reading this after a boot proves that it was saved.
    EXPECT_EQ(std::tuple(plane.NUM_playerGrade, plane.NUM_playerGradePlus, plane.NUM_playerMaxLevel),
              std::tuple(3, 0, 80));
    EXPECT_EQ(plane.pieces(), 5);
    EXPECT_EQ(gm().NUM_gem, 0);
}

TEST_F(HangarJourney, ADroneAtTheFinalGradeGoesNoFurther) {
    game.load(Save::Late).set("droneGrade1", 5).set("droneLevel1", 140).set("dronePiece1", 900);
    // A final plane must not close the drone's way either.
    game.set("playerGradePlus1", 1);
    openHangar();
    game.tap("DroneTab").tap("MaxLevel").tap("Confirm");
    sitThroughCeremony();
    EXPECT_EQ(gm().NUM_gem, 9000 - 750);

    game.tap("MaxLevel");
    EXPECT_EQ(gm().GS, GameState::UpgradeMenu);
    // Calls the handler directly, past the menu that no longer opens, to show that the grade stays
    // at 6 and that no pieces go beyond the 300 already spent.
    gm().EvolveCheckGemBtn();
    EXPECT_EQ(game.savedInt("droneGrade1"), 6);
    EXPECT_EQ(game.savedInt("dronePiece1"), 600);
}

TEST_F(HangarJourney, TheFirstEvolutionCostsTenGemsAndAFailedOneGivesNone) {
    game.load(Save::Early).set("playerLevel1", 20).set("playerPiece1", 95).set("gem", 9);
    openHangar();
    game.tap("MaxLevel").tap("ConfirmFirst");
    EXPECT_TRUE(game.shown("NotEnough"));
    EXPECT_EQ(gm().NUM_gem, 9);

    // One gem more than in the refused try makes up the price of ten. Once it is paid, the offer
    // for the first evolution must not come up again.
    game.quit().set("gem", 10).set("playerLevel1", 30);
    openHangar();
    game.tap("MaxLevel").tap("ConfirmFirst");
    sitThroughCeremony();
    EXPECT_EQ(game.savedInt("gem"), 0);
    game.tap("MaxLevel");
    EXPECT_FALSE(game.shown("ConfirmFirst"));
}

TEST_F(HangarJourney, CraftAreUnlockedByProgressOrBought) {
    // The key "40" holds the stars of stage 40. One star leaves plane 3 locked, and 1199 gems are
    // one short of the 1200 used below.
    game.load(Save::Middle).set("playerUnlock3", 0).set("droneUnlock2", 0).set("40", 1).set("gem", 1199);
    openHangar();
    game.tap("Craft3");
    EXPECT_THAT(game.text("Notice/Message"), HasSubstr("40"));
    game.tap("Buy");
    EXPECT_THAT(game.text("NotEnough/Message"), HasSubstr("gems"));

    // The second star on stage 40 unlocks plane 3 without payment, so the 1200 gems are still
    // there for drone 5. Had the plane been charged for, the drone could not be bought.
    game.quit().set("40", 2).set("gem", 1200);
    openHangar();
    game.tap("Craft3").tap("Equip").tap("DroneTab").tap("Craft2").tap("Craft5");
    EXPECT_THAT(game.text("Notice/Message"), HasSubstr("/165)"));
    game.tap("Condition/Buy").tap("Equip");

    game.boot();
    for (const char* key : {"playerUnlock3", "droneUnlock2", "droneUnlock5"}) EXPECT_EQ(game.savedInt(key), 1) << key;
    EXPECT_EQ(std::tuple(gm().NUM_currentPlayer, gm().NUM_currentDrone, gm().NUM_gem), std::tuple(2, 4, 0));
}

TEST_F(HangarJourney, WhatIsDoneInTheHangarIsFeltInTheNextRun) {
    // Flies stage 29 and notes the plane's attack, its hit points and the drone's attack.
    const auto fly = [this] {
        emptyTheSky();
        game.tap("LobbyTab").tap("Start").wait(0.5F).tap("Stage29");
        playFromCard();
        return std::array{gm().NUM_playerAtk, gm().Slider_playerHp->maxValue(), gm().NUM_playerAtkMissile};
    };
    using testing::ElementsAre, testing::FloatNear, testing::Gt;
    // Level 29 is one below the limit of this grade, so a single LevelUp can be measured in a
    // flight by itself and the evolution can follow straight after it.
    game.load(Save::Middle)
        .set("playerGrade1", 0)
        .set("playerGradePlus1", 1)
        .set("playerLevel1", 29)
        .set("playerPiece1", 50);
    game.set("droneLevel1", 30).set("droneLevel2", 31).set("droneUnlock2", 0).boot();
    const auto [attack, hitPoints, missile] = fly();

    openHangar();
    game.tap("LevelUp");
    const auto levelled = fly();
    // The missile value is compared exactly: a plane's level must not touch the drone's attack.
    EXPECT_THAT(levelled, ElementsAre(Gt(attack), Gt(hitPoints), missile));

    openHangar();
    game.tap("Evolve").tap("ConfirmPlane");
    sitThroughCeremony();
    game.tap("DroneTab").tap("Craft2").tap("LevelUp").tap("LevelUp").tap("Equip");
    // Evolving leaves the plane's attack as it was and adds 5% to its hit points, so 1000 would
    // become 1050. The higher missile value comes from the second drone, levelled and equipped in
    // the same visit.
    EXPECT_THAT(fly(), ElementsAre(levelled[0], FloatNear(levelled[1] * 1.05F, 0.01F), Gt(missile)));
    EXPECT_TRUE(gm().OBJ_DroneGamePlay[1]->active());
}

TEST_F(HangarJourney, ATestFlightOfALockedPlaneEndsBackOnTheOwnPlane) {
    game.load(Save::Early);
    openHangar();
    emptyTheSky();
    game.tap("Craft8").tap("TestFlight");
    awaitPlane();
    EXPECT_TRUE(gm().OBJ_AllPlayer[7]->active());

    game.tap("Hud/Pause").tap("PauseMenu/Home").tap("GiveUpConfirm/Yes").waitFor("Owned");
    // Counting the visible models catches the tested plane left standing beside the own one, which
    // a look at the own model would miss.
    EXPECT_EQ(std::ranges::count_if(gm().OBJ_AllPlayerUI, [](const auto& model) { return model->active(); }), 1);
    EXPECT_EQ(gm().NUM_playerAddAtk, 0);
}

TEST_F(HangarJourney, AShortageLeadsToAStageThatPays) {
    game.load(Save::Early).set("coin", 0).set("Timedeal", 2);  // or the first shortage would bring the deal
    openHangar();
    game.tap("LevelUp").tap("EarnHint/Go");
    EXPECT_EQ(gm().GS, GameState::MapSelectMenu);

    game.quit().load(Save::Middle).set("coin", 0);
    for (int stage = 5; stage <= 35; ++stage) game.set(std::to_string(stage), 1);
    openHangar();
    game.tap("DroneTab").tap("EvolveInfo").tap("More").tap("EarnHint/Go");
    ASSERT_EQ(gm().GS, GameState::MapSelectMenu);
    // Reward targets count from 1, so this is the first drone, whose evolve page asked for the
    // pieces.
    EXPECT_EQ(gm().NUM_rewardDrone, 1);
    EXPECT_FALSE(game.shown("Skills"));
}

TEST_F(HangarJourney, BrowsingLeavesNoBonusBehind) {
    const auto bonuses = [this] {
        return std::array{gm().NUM_playerAddAtk, gm().NUM_playerAddAtk2, gm().NUM_playerAddDef, gm().NUM_droneAddAtk};
    };
    game.load(Save::Early);
    openHangar();
    const auto own = bonuses();
    game.tap("Craft8").tap("DroneTab").tap("Craft7");
    // Looking at a craft applies its bonuses at once. Without this check the test would pass even
    // if browsing changed nothing and there were nothing to undo.
    ASSERT_NE(bonuses(), own);
    game.back();
    EXPECT_EQ(bonuses(), own);

    // The same again by way of the map, with the drone looked at before the plane, as the hangar
    // is left by another path there.
    game.tap("Start").wait(0.5F).tap("HangarShortcut").tap("Craft7").tap("PlaneTab").tap("Craft8").back();
    EXPECT_EQ(bonuses(), own);
}

TEST_F(HangarJourney, TheNewPlanePopupLeadsToTheNewPlane) {
    game.load(Save::Middle).set("playerUnlock2", 0).boot().tap("Start").tap("Stage35");
    // Setting the flag by hand stands for a won flight; the return to the map then brings up the
    // popup.
    gm().OK_stageClear = true;
    game.wait(0.5F).back().tap("NewPlane/ToHangar");
    EXPECT_EQ(gm().NUM_tempUiPlayer, 1);
    EXPECT_EQ(game.savedInt("playerUnlock2"), 1);
    EXPECT_TRUE(game.interactable("Equip"));
}

TEST_F(HangarJourney, AbilitiesAreLearnedInOrderWithStonesAndCoins) {
    game.load(Save::Middle)
        .set("stone", 10)
        .set("coin", 15'000)
        .set("AbilityRank4", 2)
        .boot()
        .tap("QuestsTab")
        .tap("AbilityTab");
    EXPECT_EQ(game.text("Stones"), "10");
    // At rank 2 the second level is already learned and the fourth would skip the third, so
    // neither may offer Learn.
    for (const char* closed : {"Line4/Level2", "Line4/Level4"}) {
        game.tap(closed);
        EXPECT_FALSE(game.shown("Learn")) << closed;
        game.back();
    }
    game.tap("Line4/Level3").tap("Learn");
    EXPECT_EQ(gm().TXT_energy->text(), "100/110");
    // The third level costs 4 of the 10 stones and the 15,000 coins. With no coins left the page's
    // alarm has to go out, although 6 stones remain.
    EXPECT_EQ(std::tuple(game.savedInt("AbilityRank4"), game.savedInt("stone"), game.savedInt("coin")),
              std::tuple(3, 6, 0));
    EXPECT_FALSE(gm().OBJ_Alarm[Alarm::AbilityPage]->activeSelf());

    game.tap("Line1/Level1");
    game.tap("Learn");
    EXPECT_TRUE(game.shown("NotEnough"));
    EXPECT_EQ(game.savedInt("AbilityRank1"), 0);
}
