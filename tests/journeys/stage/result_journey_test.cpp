/*
 * Checks what a finished stage pays and saves. A test opens a stage card, plays from it, sets the
 * kills and coins by hand and calls the clear directly, so exact shares can be tried without a
 * real fight. Payments are compared as differences between saved values, and the star, mission and
 * plane-stage keys show what was recorded. The order matters: the card picks stage and difficulty,
 * the run starts, the score is set, and then the clear settles it.
 */
#include "core/level_select.h"
#include "journeys/stage/stage_journey.h"

using testing::HasSubstr;

class ResultJourney : public StageJourney {
protected:
    // Leftover ships and pop-ups are cleared first, since they could cover the map or carry over
    // from the previous result.
    void openCard(const Object& button) {
        emptyTheSky();
        gm().Close_DailyReward();
        gm().Close_CoinAdPopup();
        gm().Go_Map();
        game.wait(0.5F);
        button.get<LevelSelect>().SelectLevel();
    }
    // Stages count from 1 and buttons from 0, so stage 12 is button 11.
    void openCard(int level) { openCard(*gm().OBJ_LevelSelectBtn[level - 1]); }

    /// Wins the card's stage with these shares of a hundred enemies and a hundred coins.
    void win(int kills, int coins) {
        playFromCard();
        score(kills, 100, coins, 100);
        gm().StageClear();
        awaitResult();
    }
};

TEST_F(ResultJourney, EachDifficultyPaysItsFirstClearAndItsMissionsOnce) {
    game.load(Save::Early).boot();
    openCard(12);
    const std::string planePieces = formatText("playerPiece{0}", gm().NUM_rewardAirplane);
    const std::string dronePieces = formatText("dronePiece{0}", gm().NUM_rewardDrone);
    // Running totals for the six saved amounts. Gains are added and then all six are compared, so
    // a payment that was not expected fails the test as well as a missing one.
    std::map<std::string, int> expected;
    for (const std::string& key :
         std::vector<std::string>{"coin", "gem", "medal", "SupplyKey_Plane", planePieces, dronePieces}) {
        expected[key] = game.savedInt(key);
    }
    const auto expectGains = [&](const std::map<std::string, int>& gains) {
        for (const auto& [key, gain] : gains) expected[key] += gain;
        for (const auto& [key, total] : expected) EXPECT_EQ(game.savedInt(key), total) << key;
    };

    win(49, 50);
    // First clear 740, plus 50 collected, plus two missions at 30, makes 850 coins.
    expectGains({{"coin", 740 + 50 + 2 * 30}, {planePieces, 5}});
    // Twelve digits hold three difficulties of four missions, but a leading zero is not stored.
    // Read as 0110 for the first difficulty, this means the kills goal was missed at 49% while the
    // next two were met.
    EXPECT_EQ(game.savedString("Mission_12"), "11000000000");
    EXPECT_THAT(game.text("Mission1/Goal"), HasSubstr("(49%)"));
    EXPECT_EQ(gm().NUM_lastClearLevel, 13);

    openCard(12);
    // Without this tap the card would stand on the next difficulty, as it does for the two wins
    // after this one.
    game.tap("Difficulty0");
    win(50, 0);
    // Reaching 50% of the kills completes the last open goal, worth 30. With the three goals met,
    // the set's own prize, a supply key, is paid as well; the first clear is not paid again.
    expectGains({{"coin", 30}, {"SupplyKey_Plane", 1}});

    openCard(12);
    win(60, 60);
    // The second difficulty meets its three goals at once: 1180 + 60 + 150 = 1390 coins, with
    // medals as the prize for the set.
    expectGains({{"coin", 1180 + 60 + 3 * 50}, {dronePieces, 5}, {"medal", 10}});

    openCard(12);
    win(70, 70);
    expectGains({{"coin", 70 + 3 * 70}, {"gem", gm().NUM_rewardGem + 2}});
    EXPECT_TRUE(gm().OK_coinAdPopup) << "the fourth result brings the pop-up";
    EXPECT_EQ(game.text("CoinAdPopup/Coins"), "2800");

    openCard(12);
    game.tap("Difficulty0");
    win(100, 100);
    // Nothing is left to earn on the first difficulty, so a perfect run brings just the 100 coins
    // collected.
    expectGains({{"coin", 100}});
    EXPECT_EQ(game.savedInt("12"), 3);
    EXPECT_EQ(game.savedString("Mission_12"), "111111111111");
    const int stars = gm().NUM_stars;
    // The stars are counted again from the save after a boot and must match.
    EXPECT_EQ(game.boot().gm().NUM_stars, stars);
}

TEST_F(ResultJourney, QuittingOnceTheStarIsSavedPaysTheFirstClearExactlyOnce) {
    // Two moments are tried, one right after the star is saved and one while the result is under
    // way, because a quit could lose or repeat the reward at either.
    for (const float quitAfter : {0.1F, 1.2F}) {
        game.quit();
        game.phone.prefs.deleteAll();
        game.load(Save::Early).boot();
        openCard(12);
        const std::string pieces = formatText("playerPiece{0}", gm().NUM_rewardAirplane);
        const int coinsBefore = game.savedInt("coin");
        const int piecesBefore = game.savedInt(pieces);
        playFromCard();
        // Damage, no kills and a low coin share keep the missions from paying, which leaves 740
        // for the first clear and 7 collected.
        gm().OK_playerDamage = true;
        gm().bonusMission2 = 100;
        score(0, 100, 7, 100);
        gm().StageClear();
        game.waitUntil([&] { return game.savedInt("12") == 1; }).wait(quitAfter).quit();
        EXPECT_EQ(game.savedInt("coin"), coinsBefore + 740 + 7) << quitAfter;
        EXPECT_EQ(game.savedInt(pieces), piecesBefore + 5) << quitAfter;
    }
}

TEST_F(ResultJourney, TheAdvertCoinsArePaidOnceFromTheButtonAndWithGemsFromThePopUp) {
    // With the count starting at 2, the second win below brings up the pop-up.
    game.load(Save::Early).set("AdCoinCount", 2).set("Tuto_AdCoin", 0).boot();
    openCard(12);
    win(0, 0);
    // Read after the win, so the difference below is the advert's payment alone.
    int coins = game.savedInt("coin");
    game.tap("AdvertCoins").watchAdvert().tap("Collect").wait(2);
    EXPECT_EQ(game.savedInt("coin"), coins + 2300);
    EXPECT_FALSE(game.shown("AdvertCoins"));

    openCard(12);
    win(0, 0);
    coins = game.savedInt("coin");
    const int gems = game.savedInt("gem");
    game.tap("CoinAdPopup/Free").tap("Collect").wait(2);
    EXPECT_EQ(game.savedInt("coin"), coins + 2800);
    // The number of gems varies, so the check accepts 3 to 6.
    EXPECT_THAT(game.savedInt("gem") - gems, testing::AllOf(testing::Ge(3), testing::Le(6)));
    EXPECT_EQ(game.savedInt("Tuto_AdCoin"), 1);
    EXPECT_FALSE(gm().OK_coinAdPopup || gm().OK_backLock);
}

TEST_F(ResultJourney, TheLastStageKeepsProgressOnTheMapAndEmptySharesFail) {
    game.load(Save::Late).boot();
    openCard(140);
    playFromCard();
    gm().StageClear();
    awaitResult();
    // There is no stage 141 to move on to, so the value stays at 140.
    EXPECT_EQ(gm().NUM_lastClearLevel, 140);
    EXPECT_EQ(game.savedString("Mission_140"), "10000000000");
    // No score was set, so the coin goal has nothing to measure and must read 0% instead of
    // passing or dividing by zero.
    EXPECT_THAT(game.text("Mission3/Goal"), HasSubstr("(0%)"));
}

TEST_F(ResultJourney, APlaneStageAsksForItsPlaneAndSavesApart) {
    game.load(Save::Early).boot();
    openCard(*gm().OBJ_LevelSelectBtn_Plane[1]);
    // The reward counts planes from 1 while NUM_currentPlayer counts from 0. The next line takes
    // the neighbour, wrapping from 7 to 0, so it is certain to be the wrong plane.
    const int plane = gm().NUM_rewardAirplane - 1;
    gm().NUM_currentPlayer = (plane + 1) % 8;
    game.tap("Difficulty0");
    EXPECT_TRUE(game.shown("WrongPlane"));
    EXPECT_FALSE(game.shown("StageCard/Play"));

    game.set(formatText("playerUnlock{0}", plane + 1), 1).set("currentPlayer", plane).set("6", 2).boot();
    openCard(*gm().OBJ_LevelSelectBtn_Plane[1]);
    win(100, 100);
    EXPECT_EQ(levelsAsked.back(), "StagePlane_006");
    EXPECT_EQ(game.savedInt("PlaneStage_6"), 1);
    // The four missions of the first difficulty are met and the other eight remain open. The
    // ordinary stage with the same number keeps its own, still empty, key.
    EXPECT_EQ(game.savedString("PlaneStage_Mission6"), "111100000000");
    EXPECT_EQ(game.savedString("Mission_6"), "");
}

TEST_F(ResultJourney, TheCardLocksWhatIsNotYetEarned) {
    game.load(Save::Early).set("energy", 5).boot();
    // Stage 1 is cleared once, so its second difficulty is open and its third is not. Stage 12 is
    // the next to clear and opens on the first difficulty; stage 13 waits for it.
    const struct {
        int level, difficulty;
        bool locked, warns;
    } cases[] = {
        {1, 1, false, false}, {1, 2, true, false}, {12, 0, false, true}, {12, 1, true, false}, {13, 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(formatText("stage {0} at {1}", c.level, c.difficulty));
        openCard(c.level);
        game.tap(formatText("Difficulty{0}", c.difficulty));
        EXPECT_EQ(game.reachable("StageCard/Play"), !c.locked);
        EXPECT_EQ(game.shown("PlayPanel/Warning"), c.warns);
    }
    openCard(12);
    game.tap("StageCard/Play");
    // Five energy don't cover a start, so Play opens the energy shop and the card stays where it
    // is.
    EXPECT_TRUE(gm().OK_EnergyShop);
    EXPECT_EQ(gm().GS, GameState::MapSelectMenu);
}
