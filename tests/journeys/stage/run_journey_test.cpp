/*
 * Follows a run from take-off to its end: continues, pausing, replay, giving up, mode runs, test
 * flights and a clear that collides with a death. Most steps use the buttons, while kills, coins,
 * deaths and clears are forced through helpers so that they fall at a chosen moment. Game state,
 * saved totals and logged events are then compared, since a run that ends by two routes would pay
 * or report twice. The last tests look at the kill readout, the object pools and the scrolling
 * ground.
 */
#include "journeys/stage/stage_journey.h"
#include "world/pool.h"
#include "world/scenery/bg_manager.h"

using testing::ElementsAre;

TEST_F(StageJourney, TwoContinuesAndThenGameOver) {
    flyAlone();
    const int gems = gm().NUM_gem;
    shootDownPlane();
    // The back key must not dismiss the offer.
    game.waitFor("ContinueMenu").back();
    EXPECT_EQ(gm().GS, GameState::Continue);
    game.tap("ContinueMenu/Advert").watchAdvert();
    EXPECT_EQ(gm().GS, GameState::Gameplay);
    EXPECT_EQ(gm().NUM_gem, gems);

    // The wait leaves time for the plane to return, and it comes back with full health.
    game.wait(4);
    EXPECT_EQ(gm().Slider_playerHp->share(), 1);
    shootDownPlane();
    game.waitFor("ContinueMenu");
    // The advert is offered for the first continue but not for the second, which costs 20 gems. A
    // third loss skips the offer and ends the run.
    EXPECT_FALSE(game.shown("ContinueMenu/Advert"));
    game.tap("ContinueMenu/Gems").wait(4);
    EXPECT_EQ(game.savedInt("gem"), gems - 20);

    shootDownPlane();
    EXPECT_EQ(gm().GS, GameState::Gameover);
    awaitResult();
    EXPECT_TRUE(game.shown("ResultMenu/Defeat"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(eventCount("Game_Fail"), 1);
}

TEST_F(StageJourney, AnOfferThatCannotBePaidRunsOut) {
    // Nine gems are fewer than the 20 a continue costs, so the button is shown but can't be
    // pressed.
    game.load(Save::Early).set("gem", 9);
    flyAlone();
    score(4, 10, 7, 10);
    const int coins = gm().NUM_coin;
    const int kills = gm().NUM_killEnemiesAchieve;
    shootDownPlane();
    const double lostAt = realTime();
    game.waitFor("ContinueMenu");
    EXPECT_FALSE(game.interactable("ContinueMenu/Gems"));
    game.waitFor("ResultMenu");
    // From the loss to the result takes about 7.2 seconds when nothing is chosen.
    EXPECT_NEAR(realTime() - lostAt, 7.2, 0.2);
    awaitResult();
    // A lost run still pays the coins and kills it gathered.
    EXPECT_EQ(game.savedInt("coin"), coins + 7);
    EXPECT_EQ(game.savedInt("Achieve_KillEnemies"), kills + 4);
    EXPECT_EQ(game.savedInt("Mission_Kill"), 4);
}

TEST_F(StageJourney, ThePlaneDoesNotFollowTheFingerOntoTheHudsButtons) {
    game.load(Save::Early).set("control_fingerMove", 1).set("AbilityRank1", 1);
    flyAlone();
    // In this control scheme the plane follows the finger, so a tap on a button could drag it
    // across the screen. Half a unit is allowed for drift.
    const Vec3 place = gm().OBJ_Player->position();
    for (const char* button : {"Bonuses/Buff", "Hud/Bomb", "Hud/Pause"}) {
        game.tap(button).wait(0.3F);
        EXPECT_LT(glm::distance(gm().OBJ_Player->position(), place), 0.5F) << button;
    }
    EXPECT_FALSE(game.tap("PauseMenu/Resume").wait(3).gm().OK_FingerMovingLock);
}

TEST_F(StageJourney, PauseHoldsTimeUntilTheCountDownEnds) {
    flyAlone();
    game.tap("Hud/Pause");
    // The game's clock must stand still through the pause and the countdown, so the exact value is
    // compared later.
    const float pausedAt = gameTime();
    // Answering No starts the countdown. The back key pressed 2.2 seconds into it must neither
    // stop nor restart it; 0.3 seconds later play goes on.
    game.tap("PauseMenu/Home").tap("GiveUpConfirm/No").wait(2.2F).back();
    EXPECT_EQ(game.text("Countdown/Number"), "1 ");
    EXPECT_EQ(gameTime(), pausedAt);
    game.wait(0.3F);
    EXPECT_EQ(gm().GS, GameState::Gameplay);

    game.back().tap("PauseMenu/Home").tap("GiveUpConfirm/Yes");
    awaitResult();
    // Giving up is not logged as a failure.
    EXPECT_EQ(eventCount("Game_Fail"), 0);
    game.tap("ResultMenu/Done");
    EXPECT_EQ(gm().GS, GameState::MapMenu);
}

TEST_F(StageJourney, ReplayPaysOnceAndWithoutEnergyBecomesAGiveUp) {
    flyAlone();
    const int coins = gm().NUM_coin;
    const int kills = gm().NUM_killEnemiesAchieve;
    score(3, 10, 5, 10);
    game.tap("Hud/Pause").tap("PauseMenu/Replay");
    awaitPlane();
    // The replay leaves 90 energy. Taking away 88 leaves 2, too little for another start, so the
    // next replay turns into a give-up that spends nothing.
    EXPECT_EQ(game.savedInt("energy"), 90);
    EXPECT_EQ(gm().NUM_earnedCoins, 0);

    gm().addEnergy(-88);
    score(3, 10, 5, 10);
    game.tap("Hud/Pause").tap("PauseMenu/Replay").wait(4);
    EXPECT_EQ(gm().GS, GameState::MapSelectMenu);
    EXPECT_TRUE(gm().OK_EnergyShop);
    EXPECT_EQ(game.savedInt("energy"), 2);
    // Both abandoned runs are paid once: 5 + 5 coins and 3 + 3 kills.
    EXPECT_EQ(game.savedInt("coin"), coins + 10);
    EXPECT_EQ(game.savedInt("Achieve_KillEnemies"), kills + 6);
}

TEST_F(StageJourney, AModeRunOffersNoReplay) {
    game.load(Save::Middle).set("InfinityBomb_Play", 3).boot();
    emptyTheSky();
    gm().GameStart_Infinity(1);
    awaitPlane();
    EXPECT_THAT(levelsAsked, ElementsAre("StageMode_Bomb"));
    EXPECT_TRUE(game.shown("Endless/Score"));
    EXPECT_FALSE(game.shown("Shares/Kills"));
    game.tap("Hud/Pause").wait(1);
    EXPECT_FALSE(game.shown("PauseMenu/Replay"));
}

TEST_F(StageJourney, DyingDuringTheClearGivesOneVictory) {
    // With no continues used a death would lead to the offer, and with two used it would lead to
    // game over. Neither may overtake a victory that has begun.
    for (const int continuesUsed : {0, 2}) {
        flyAlone();
        events().clear();
        const int kills = gm().NUM_killEnemiesAchieve;
        gm().NUM_continueUsed = continuesUsed;
        score(1, 10, 7, 100);
        gm().StageClear();
        game.wait(0.3F);
        shootDownPlane();
        game.wait(2.5F).back();
        awaitResult();
        // Longer than the 7.2 seconds in which an offer runs out, so a late defeat would still be
        // caught.
        game.wait(8);
        EXPECT_TRUE(game.shown("ResultMenu/Victory"));
        EXPECT_EQ(eventCount("Game_Complete"), 1);
        EXPECT_EQ(eventCount("Game_Fail"), 0);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(gm().NUM_killEnemiesAchieve, kills + 1);
    }
}

TEST_F(StageJourney, AWaitingClearBelongsToItsOwnRun) {
    flyAlone();
    game.tap("Hud/Pause");
    // A clear requested during the pause has to wait, and the replay must discard it. Twelve
    // seconds into the new run nothing may have ended it.
    gm().StageClear();
    game.tap("PauseMenu/Replay").wait(12);
    EXPECT_EQ(gm().GS, GameState::Gameplay);

    shootDownPlane();
    // Requested while the plane is down, this clear waits as well, but continuing keeps the same
    // run, so it goes on to victory.
    gm().StageClear();
    game.waitFor("ContinueMenu").tap("ContinueMenu/Gems");
    awaitResult();
    EXPECT_TRUE(game.shown("ResultMenu/Victory"));
}

TEST_F(StageJourney, ATestFlightLendsCraftAndForgetsTheWeeklyBoss) {
    game.load(Save::Early).boot();
    emptyTheSky();
    // The flag is left over from another mode and must not change which level the test flight
    // loads.
    gm().OK_weeklyBoss = true;
    gm().NUM_tempUiPlayer = 4;
    gm().GameStart_TestPlay();
    awaitPlane();
    EXPECT_THAT(levelsAsked, ElementsAre("Stage_001"));
    EXPECT_EQ(gm().NUM_PlayerGrade[4], 5);

    game.tap("Hud/Pause").tap("PauseMenu/Home").tap("GiveUpConfirm/Yes");
    EXPECT_EQ(gm().GS, GameState::UpgradeMenu);
    // Afterwards the player's own plane and drone are back, the lent grade of 5 is gone and no
    // energy was spent. The quest key counts planes from 1, so plane 4 is saved under 5.
    EXPECT_EQ(gm().OBJ_Player, gm().OBJ_AllPlayer[0]);
    EXPECT_EQ(gm().NUM_currentDrone, 0);
    EXPECT_LT(gm().NUM_PlayerGrade[4], 5);
    EXPECT_EQ(game.savedInt("quest_testplay5"), 1);
    EXPECT_EQ(game.savedInt("energy"), 100);
}

TEST_F(StageJourney, KillsMoveTheReadoutAndBringThreeBanners) {
    flyAlone();
    std::vector<int> bannersAt;
    for (int kills = 1; kills <= 10; ++kills) {
        score(kills, 10, 0, 0);
        gm().Count_EnemyDestroy();
        gm().DestroyTitle();
        game.wait(1);
        // The banner slides across, so being within one unit of the centre after a second counts
        // as shown. It appears at 30, 60 and 90% of the ten enemies; the tick comes at 50%.
        if (std::abs(gm().TXT_DestroyTitle->object().localPosition().x) < 1) bannersAt.push_back(kills);
        EXPECT_EQ(game.shown("Kills/Share/Tick"), kills >= 5);
        // Gives the banner time to leave before the next kill is judged.
        game.wait(1.2F);
    }
    EXPECT_THAT(bannersAt, ElementsAre(3, 6, 9));
    EXPECT_EQ(game.text("Kills/Share"), "100<size=35>%</size>");
}

TEST_F(StageJourney, ClearingTheScreenFreesEveryPool) {
    flyAlone();
    game.wait(1);
    for (int kind = 0; kind < std::ssize(gm().OBJ_EBullet); ++kind) {
        takePooled(gm().ReturnBulletList(kind), gm().OBJ_EBullet[kind], *gm().OBJ_TempBulletGroup).show();
    }
    for (int kind = 0; kind < std::ssize(gm().OBJ_EMissile); ++kind) {
        takePooled(gm().ReturnMissileList(kind), gm().OBJ_EMissile[kind], *gm().OBJ_TempBulletGroup).show();
    }
    for (int i = 0; i < 2; ++i) gm().GetEnemyExplosion(3, 0, 0, 0);
    // Two calls for kind 35 return different lists, so its bullets are not gathered in one shared
    // pool.
    EXPECT_NE(&gm().ReturnBulletList(35), &gm().ReturnBulletList(35));

    gm().ScreenClear();
    for (const Object* group : {gm().OBJ_TempBulletGroup, gm().OBJ_TempEffectGroup}) {
        for (const auto& pooled : group->children()) EXPECT_FALSE(pooled->active()) << pooled->path();
    }
    gm().GetEnemyExplosion(3, 0, 0, 0);
    // The explosion after the clear reuses one of the two that were freed. A third entry would
    // mean that the pool had grown instead.
    EXPECT_EQ(gm().pooledExplosion[3].size(), 2);
}

TEST_F(StageJourney, TheGroundKeepsCoveringTheScreen) {
    flyAlone({.level = 12});
    const auto& place = gm().OBJ_CurrentBackground->get<BgManager>();
    EXPECT_TRUE(place.OBJ_NightLight->active());
    for (int step = 0; step < 60 * 70; ++step) {
        std::array<float, 3> heights;
        for (int tile = 0; tile < 3; ++tile) heights[tile] = place.pooledObjects[tile]->position().y;
        // Tiles change places as the ground scrolls, so they are sorted by height before their
        // gaps are measured.
        std::ranges::sort(heights);
        ASSERT_NEAR(heights[1] - heights[0], 20, 0.01F);
        ASSERT_NEAR(heights[2] - heights[1], 20, 0.01F);
        // Tiles are 20 apart and so reach 10 to either side of their centres. The lowest edge must
        // lie below the bottom of the view, 0, and the highest above the top, 1, at all 4,200
        // steps.
        ASSERT_LT(mainCamera().worldToViewport({0, heights[0] - 10, BgManager::groundZ}).y, 0);
        ASSERT_GT(mainCamera().worldToViewport({0, heights[2] + 10, BgManager::groundZ}).y, 1);
        game.step();
    }
}
