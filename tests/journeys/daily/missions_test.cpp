/*
 * Drives the goals that pay out over days or over a whole career: daily missions with their
 * chests, adverts, quests, star milestones and the New Year event. The tests plant counters in the
 * save, or make the game count by flying and watching adverts, then claim through the menus and
 * compare the gain in holdings. Several restart the game or change the date in between, to tell
 * what is kept from what is cleared.
 */
#include "daily/daily_mission.h"
#include "daily/event_manager.h"
#include "daily/quest_manager.h"
#include "daily/star_reward.h"
#include "driver/flight.h"
#include "journeys/daily/daily_journey.h"

namespace {

class Goals : public DailyJourney {};

TEST_F(Goals, TenMissionsOpenFiveChestsOnce) {
    // Each counter goes one past its goal, so the 200/200 below shows that the text is capped at
    // the goal.
    for (const MissionTerms& terms : missionTerms) game.set(terms.counterKey(), terms.goal + 1);
    game.boot().wait(0.5F).tap("MissionsTab");
    EXPECT_EQ(game.text("Kill/Task"), "Shoot down enemies (200/200)");
    for (const MissionTerms& terms : missionTerms) {
        // Checked before each of the ten claims, so the fifth chest may open only when the last
        // mission has been claimed, at 100 points.
        EXPECT_FALSE(game.interactable("Chest5"));
        claim(std::string(terms.suffix) + "/Claim");
    }
    EXPECT_EQ(claim("Chest1"), Holdings{.coins = 3000});
    EXPECT_EQ(claim("Chest5"), Holdings{.gems = 20});
    // The chests taken are kept as decimal digits: the first and the fifth give 10001. Chests 2 to
    // 4 stay at 0, so the fourth can still pay after the restart.
    EXPECT_EQ(game.savedInt("MissionPoint_Reward"), 10001);

    game.boot().wait(0.5F).tap("MissionsTab");
    EXPECT_EQ(game.text("Points/Total"), "100P");
    EXPECT_EQ(claim("Chest1"), Holdings{});
    EXPECT_FALSE(game.interactable("Kill/Claim"));
    EXPECT_EQ(claim("Chest4"), Holdings{.coins = 6000});
}

TEST_F(Goals, PlayingFinishesAMissionWhichDoesNotKeepOvernight) {
    // The goal is 200, so the last five kills must come from the flight itself.
    game.set("Mission_Kill", 195);
    driver::fly(game, {.level = 1});
    game.pilot.engaged = game.pilot.invulnerable = true;
    driver::flyToTheEnd(game);
    game.pilot.engaged = false;
    // The restart makes the mission menu read the count from the save instead of from the flight
    // just ended.
    game.waitFor("ResultMenu/Done").wait(3).boot().wait(0.5F).tap("MissionsTab");
    EXPECT_TRUE(game.interactable("Kill/Claim"));

    passDays(1);
    EXPECT_FALSE(game.interactable("Kill/Claim"));
    game.tap("Kill/Go");
    EXPECT_EQ(gm().GS, GameState::MapMenu);
}

TEST_F(Goals, EveryGoButtonLeadsSomewhere) {
    using enum GameState;
    // The order follows the rows of missionTerms. Rows 4 and 5 both lead to UpgradeMenu, so
    // OK_dronMenu tells them apart; only row 5 may set it.
    const PerMission<GameState> places{DailyMissionMenu, MapMenu,       MapMenu,  MapMenu,  UpgradeMenu,
                                       UpgradeMenu,      RandomBoxMenu, ShopMenu, ShopMenu, ShopMenu};
    for (int row = 0; row < missionCount; ++row) {
        game.boot().wait(0.5F).tap("MissionsTab").tap(std::string(missionTerms[row].suffix) + "/Go");
        EXPECT_EQ(gm().GS, places[row]) << missionTerms[row].suffix;
        EXPECT_EQ(gm().OK_DailyRewardMenu, row == 0);
        EXPECT_EQ(gm().OK_dronMenu, row == 5);
    }
}

TEST_F(Goals, AdvertsFillTheBoxWhoseThirdPrizeRotates) {
    game.set("WatchAd", 29).set("WatchAd_Reward", 7).boot().wait(1).tap("MissionsTab");
    // The bars open in turn: the second stays shut until the first is claimed, although 29 adverts
    // are enough for both. The third needs the advert watched below, the thirtieth.
    EXPECT_FALSE(game.interactable("Bar2/Claim"));
    EXPECT_EQ(claim("Bar1/Claim"), Holdings{.coins = 10000});
    EXPECT_EQ(claim("Bar2/Claim"), Holdings{.gems = 10});
    EXPECT_FALSE(game.interactable("Bar3/Claim"));

    game.tap("LobbyTab").tap("Energy/Buy").tap("EnergyShop/ForAdvert").watchAdvert().wait(2).tap("Collect");
    // The energy shop may still be open after the reward, and it would cover the Start button.
    if (gm().OK_EnergyShop) game.back();
    game.tap("LobbyMenu/Start");
    // The notice is started directly on DM, then tapped to reach the box from the map.
    gm().DM->start<&AdvertBox::Go_AdRewardPopup>();
    game.wait(2).tap("AdvertNote/Note");
    EXPECT_EQ(game.savedInt("WatchAd_Complete"), 1);
    EXPECT_EQ(claim("Bar3/Claim"), Holdings{.stones = 1});
    // The saved 7 chose the stone, and the claim moves the choice on to 8. The three counters go
    // back to 0, so the box starts over.
    EXPECT_EQ(game.savedInt("WatchAd_Reward"), 8);
    EXPECT_EQ(game.savedInt("WatchAd") + game.savedInt("MissionDone_WatchAd") + game.savedInt("WatchAd_Complete"), 0);
}

TEST_F(Goals, QuestsPayAStoneALevelAndLeaveAfterTheLast) {
    game.set("AttendNum_All", 16).set("quest_Level3", 6).set("quest_Complete3", 200);
    game.set("playerGrade1", 1).set("playerGradePlus1", 1).boot().wait(1.5F).tap("QuestsTab");
    // Sixteen days of attendance cover two levels. A claim does not use up the count, so the next
    // level reads 16/40.
    for (int level = 0; level < 2; ++level) EXPECT_EQ(claim("Quest1/Claim"), Holdings{.stones = 1});
    EXPECT_THAT(game.text("Quest1/Task"), testing::EndsWith("(16/40)"));
    // Quest progress is not capped at its goal as mission progress is: 3/2 is shown.
    EXPECT_THAT(game.text("Quest7/Task"), testing::EndsWith("(3/2)"));
    EXPECT_EQ(claim("Quest2/Claim"), Holdings{.stones = 1});
    EXPECT_FALSE(game.shown("Quest2"));
    EXPECT_EQ(game.text("Stones"), "3");
}

TEST_F(Goals, ALockedSecretQuestCountsItsOwnTaskOnly) {
    game.set("quest_Level1", 2).boot().wait(1.5F).tap("QuestsTab");
    EXPECT_TRUE(game.shown("Secret/Locked"));
    // Each task is reported once, but the count rises by one in total, because just one task
    // matches the current level. The Continues call below raises it again and so shows which one
    // that is.
    for (int task = 0; task < SecretQuest::Count; ++task) manager<QuestManager>().Check_SecretQuest(task);
    EXPECT_EQ(game.savedInt("quest_Complete1"), 1);
    manager<QuestManager>().Check_SecretQuest(SecretQuest::Continues);
    EXPECT_EQ(game.savedInt("quest_Complete1"), 2);
}

TEST_F(Goals, StarMilestonesLeadToANewDrone) {
    // Eleven stages at 2 stars make 22, enough for three milestones and not for a fourth.
    for (int stage = 1; stage <= 11; ++stage) game.set(std::to_string(stage), 2);
    game.boot().tap("LobbyMenu/Start").tap("StarRewards");
    EXPECT_EQ(claim("Offer/Claim"), Holdings{});
    EXPECT_EQ(claim("Offer/Claim"), Holdings{.coins = 5000});
    // Holdings leave out energy, so it is checked apart. 190 is 100 + 50 + 40, the first terms of
    // the sum in the full run below.
    EXPECT_EQ(game.savedInt("energy"), 190);
    EXPECT_EQ(claim("Offer/Claim"), Holdings{.gems = 10});
    EXPECT_FALSE(game.shown("Offer/Claim"));
    game.back().tap("NewDrone/ToHangar").wait(1);
    EXPECT_FALSE(game.shown("NewDrone")) << "the back key must not close the list beneath it";
    EXPECT_FALSE(gm().OK_backLock);
    EXPECT_EQ(game.savedInt("droneUnlock2"), 1);
    // The drone may already be equipped. Unlock keys count from 1 and currentDrone from 0, so
    // droneUnlock2 belongs to drone 1.
    if (game.savedInt("currentDrone") != 1) game.tap("Equip");
    EXPECT_EQ(game.savedInt("currentDrone"), 1);
}

TEST_F(Goals, AllStarMilestonesAddUp) {
    game.load(Save::Late).boot().tap("LobbyMenu/Start").tap("StarRewards");
    const Holdings before = holdings();
    // Single results are ignored here; the total after the last milestone is what counts.
    for (int milestone = 0; milestone < starMilestoneCount; ++milestone) claim("Offer/Claim");
    EXPECT_EQ(holdings() - before, (Holdings{111'000, 265, 12, 12}));
    EXPECT_EQ(game.savedInt("energy"), 100 + 50 + 40 + 30 + 16 * 20);
    EXPECT_FALSE(game.shown("Offer/Claim"));
    EXPECT_EQ(game.text("Tally/Goal"), "510");
}

TEST_F(Goals, NewYearStepsEarnPointsForTheShop) {
    game.set("EventMissionDone_2", 13).set("EventMission_Point", 4).setDate({2030, 1, 20, 9}).boot().wait(1);
    auto& event = manager<EventManager>();
    event.countProgress(EventTask::Kills, 20000);
    // The same progress is reported before and after the event is woken, and only the second
    // report may count.
    EXPECT_EQ(game.savedInt("EventMissionProgress_2"), 0) << "it is dormant";

    event.Check_EeventDate();
    event.countProgress(EventTask::Kills, 20000);
    game.tap("LobbyMenu/NewYear").tap("Mission2/Claim").tap("Mission1/Claim");
    EXPECT_EQ(game.text("Mission2/Progress"), "Complete");
    EXPECT_FALSE(game.interactable("Mission1/Claim"));
    // The first mission can be claimed again on a new date, whereas the second has reached its
    // last step and stays complete.
    passDays(1);
    EXPECT_TRUE(game.interactable("Mission1/Claim"));

    game.tap("NewYearMenu/ShopTab");
    EXPECT_EQ(claim("Item1/Buy"), Holdings{});
    EXPECT_EQ(claim("Item7/Buy"), Holdings{.planeKeys = 10});
    EXPECT_EQ(game.savedInt("EventMission_Point"), 2);
    EXPECT_TRUE(game.shown("Item7/Claimed"));
}

}  // namespace
