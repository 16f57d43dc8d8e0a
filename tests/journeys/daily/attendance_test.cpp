/*
 * Plays the daily rewards through the game's own menus while the test moves the calendar. A test
 * plants saved values, boots, taps claim buttons and compares what the saved holdings gained. The
 * fixture finds the claimable days by probing numbered buttons, so a test can demand exactly one
 * open day, or none after a claim. Planted values go in before the boot, and a date change goes
 * through passDays, whose wait lets the running game notice it.
 */
#include "daily/event_manager.h"
#include "journeys/daily/daily_journey.h"

namespace {

class Attendance : public DailyJourney {
protected:
    /// The days whose button would take a claim.
    std::vector<int> offered(std::string_view pattern, int days = 7) {
        std::vector<int> open;
        for (int day = 1; day <= days; ++day) {
            // The pattern's {0} takes the day, counted from 1, so "AttendanceMenu/Day{0}" probes
            // Day1 to Day7. The menu must already be open when this runs.
            if (game.interactable(formatText(pattern, day))) open.push_back(day);
        }
        return open;
    }
    std::vector<int> slotsOffered() { return offered("AttendanceMenu/Day{0}"); }
    std::vector<int> calendarOffered() { return offered("CalendarMenu/Day{0}/Claim"); }

    void expectNothingOffered() {
        game.tap("Attendance");
        EXPECT_THAT(slotsOffered(), testing::IsEmpty());
        game.back();
        // The lobby drops the calendar icon once its seven days are used up, so on day 8 there is
        // nothing left to open.
        if (!game.shown("LobbyMenu/Calendar")) return;
        game.tap("Calendar");
        EXPECT_THAT(calendarOffered(), testing::IsEmpty());
        game.back();
    }
};

TEST_F(Attendance, EightDaysPayEveryRewardExactlyOnce) {
    const std::array<Holdings, 8> slots{
        {{.coins = 4000}, {.gems = 10}, {}, {.coins = 4000}, {.gems = 10}, {}, {10000, 40, 10, 10}, {.coins = 4000}}};
    const std::array<Holdings, 7> calendar{{{.coins = 10000}, {}, {.coins = 15000}, {}, {.gems = 20}, {}, {}}};
    // A draw may come with keys, so only the money of those days is compared.
    const auto money = [](Holdings paid) { return Holdings{paid.coins, paid.gems}; };
    // Both counters are expected to start again with each date. Day 2 leaves 5 and day 3 expects
    // 1, where a carried count would give 6.
    const auto drawsToday = [&] {
        return game.savedInt("Mission_SupplyOpne") + game.savedInt("Mission_SupplyOpneDrone");
    };
    const std::array draws{0, 5, 1, 5, 0, 1, 0, 0};

    game.boot();
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        if (day <= 7) {
            game.tap("Calendar");
            ASSERT_EQ(calendarOffered(), std::vector{day});
            EXPECT_EQ(money(claim(formatText("CalendarMenu/Day{0}/Claim", day))), calendar[day - 1]);
            // The claim may already have closed the calendar, and a back key then would act on the
            // screen beneath it.
            if (gm().GS == GameState::WeekAttend) game.back();
        }
        // The slots repeat after a week while the calendar does not: day 7 gives 6 % 7 + 1 = 7,
        // and day 8 gives 7 % 7 + 1 = 1.
        const int slot = (day - 1) % 7 + 1;
        game.tap("Attendance");
        ASSERT_EQ(slotsOffered(), std::vector{slot});
        const Holdings paid = claim(formatText("AttendanceMenu/Day{0}", slot));
        // The seventh slot's keys are a fixed part of its reward, so that day is compared in full.
        EXPECT_EQ(slot == 7 ? paid : money(paid), slots[day - 1]);
        EXPECT_EQ(drawsToday(), draws[day - 1]);
        EXPECT_EQ(game.savedInt("droneUnlock4"), day >= 6);
        EXPECT_EQ(game.savedInt("playerUnlock4"), day >= 7);
        game.back();
        expectNothingOffered();

        if (day == 3) {  // a clock set back, and then put right, brings no new day
            passDays(-2);
            expectNothingOffered();
            passDays(2);
            expectNothingOffered();
        }
        if (day % 2 == 0) {
            game.boot().wait(1);
            expectNothingOffered();
            // Even days change the date while the game is shut, odd days while it runs. After day
            // 4 the date moves by two, yet the next claim must still be day 5: days count claims,
            // not dates.
            game.quit().setDate(now().addDays(day == 4 ? 2 : 1)).boot().wait(1);  // the fifth date is skipped
        } else {
            passDays(1);
        }
    }
    EXPECT_FALSE(game.shown("LobbyMenu/Calendar"));
    EXPECT_EQ(game.savedInt("AttendNum_All"), 8);
}

TEST_F(Attendance, TheSeventhSlotGivesBothCraftToThoseWithout) {
    // Six days already taken make the seventh slot the next one. It pays no keys here, whereas the
    // eight-day run gets 10 of each kind from it.
    game.set("AttendNum", 6).boot().tap("Attendance");
    EXPECT_EQ(claim("AttendanceMenu/Day7"), (Holdings{10000, 40}));
    EXPECT_EQ(game.savedInt("playerUnlock4") + game.savedInt("droneUnlock4"), 2);
}

TEST_F(Attendance, ANewDateRefillsEveryAllowance) {
    const std::array spent{"RandomBox_MissionDone", "AdWatched_FreeGem", "AdWatched_FreeCoin", "AdWatched_FreeSupplyP",
                           "AdWatched_FreeSupplyD", "Premium_reward",    "TimeReward",         "TimeReward_P",
                           "Mission_Kill",          "MissionDone_Kill",  "MissionPoint_Reward"};
    for (const char* key : spent) game.set(key, 1);
    // Energy_Ad refills to 5 and RemainingTime to at least 10 instead of falling to 0. WatchAd
    // must keep its 7, which shows that the new date does not clear all advert counters.
    game.set("Energy_Ad", 0).set("RemainingTime", 0).set("WatchAd", 7).boot().wait(1);
    passDays(1);
    for (const char* key : spent) EXPECT_EQ(game.savedInt(key), 0) << key;
    EXPECT_EQ(game.savedInt("Energy_Ad"), 5);
    EXPECT_GE(game.savedInt("RemainingTime"), 10);
    EXPECT_EQ(game.savedInt("WatchAd"), 7);
}

TEST_F(Attendance, PlayTimeTiersOpenInOrderAndCloseAtMidnight) {
    // The saved 595 and the 6 seconds waited make 601, enough for the first tier and no other.
    game.set("PlayTime", 595).boot().wait(6).tap("PlayTime");
    EXPECT_EQ(offered("Free{0}/Claim", 4), std::vector{1});
    EXPECT_EQ(claim("Free1/Claim"), Holdings{.coins = 1000});
    EXPECT_EQ(offered("Free{0}/Claim", 4), std::vector{2});

    // Without a membership the tap pays nothing and opens the premium menu, which must be closed
    // before the next claim.
    EXPECT_EQ(claim("Premium1/Claim"), Holdings{});
    EXPECT_TRUE(gm().OK_ShopPremiumMenu);
    game.back();
    gm().OK_PremiumMember = true;
    EXPECT_EQ(claim("Premium1/Claim"), Holdings{.coins = 2000});

    passDays(1);
    EXPECT_THAT(offered("Free{0}/Claim", 4), testing::IsEmpty());
    EXPECT_THAT(offered("Premium{0}/Claim", 4), testing::IsEmpty());
}

TEST_F(Attendance, TheChristmasCalendarSleepsUntilWokenAndThenOpensADoorADay) {
    // Three doors are already taken, so the fourth is next. The date alone does not show the icon;
    // the call to Check_EeventDate below does.
    game.set("Christmas_AttendReward", 3).setDate({2023, 1, 5, 9}).boot().wait(1);
    EXPECT_FALSE(game.shown("LobbyMenu/Christmas"));

    manager<EventManager>().Check_EeventDate();
    game.tap("LobbyMenu/Christmas");
    EXPECT_EQ(claim("ChristmasMenu/Day4"), Holdings{.coins = 4000});
    EXPECT_THAT(offered("ChristmasMenu/Day{0}", 10), testing::IsEmpty());
    passDays(1);
    EXPECT_EQ(claim("ChristmasMenu/Day5"), Holdings{.gems = 10});
    game.back();

    // This is the third date, 7 January. The next check swaps Christmas for New Year and sets the
    // door count back to 0.
    passDays(1);
    manager<EventManager>().Check_EeventDate();
    EXPECT_FALSE(game.shown("LobbyMenu/Christmas"));
    EXPECT_TRUE(game.shown("LobbyMenu/NewYear"));
    EXPECT_EQ(game.savedInt("Christmas_AttendReward"), 0);
}

}  // namespace
