/*
 * Walks through the daily rewards, the missions and the seasonal events. Progress that would take
 * days of play is written into the save first, and boot then starts the game with it. Where a tour
 * needs a second state, it changes the save and boots again before it goes on tapping.
 */
#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/event_manager.h"
#include "driver/gallery/gallery.h"

namespace driver::gallery {

const Tour dailyRewardsTour("daily", Save::Middle, [](Guide& game) {
    game.set("AttendNum", 2).set("weekAttend", 2).set("Attend_Continuous", 3);
    game.set("PlayTime", 1250).set("TimeReward", 1).set("StarReward", 1);
    game.boot().tap("Attendance");
    game.show("attendance").back().tap("Calendar");
    game.show("calendar").back().tap("PlayTime");
    game.show("play-time").back().tap("LobbyMenu/Start").tap("StarRewards");
    game.show("stars");
    // The counter was 2 for the first visit. It changes before the second boot, so the same screen
    // opens in its later state.
    game.set("AttendNum", 6).boot().tap("Attendance");
    game.show("seventh-day");
});

const Tour missionsTour("missions", Save::Middle, [](Guide& game) {
    for (const char* key :
         {"MissionDone_Attend", "MissionDone_Roulette", "MissionDone_SupplyOpne", "MissionDone_SupplyOpneDrone"})
        game.set(key, 1);
    game.set("MissionPoint_Reward", 10000)
        .set("Mission_Kill", 240)
        .set("Mission_CoinGet", 120)
        .set("Mission_Upgrade", 1);
    game.set("WatchAd", 23).set("MissionDone_WatchAd", 1).set("stone", 4).set("quest_Complete3", 2);
    game.boot().wait(1).tap("MissionsTab");
    game.show("list").tap("AdvertBox/Info");
    game.show("advert-box").back().tap("QuestsTab");
    game.show("quests");
    // Started directly on DM, as no tap in this tour leads to the note. The longer settle of 2
    // gives it time to appear.
    game.gm().DM->start<&AdvertBox::Go_AdRewardPopup>();
    game.show("advert-note", 2);
});

const Tour eventsTour("events", Save::Middle, [](Guide& game) {
    // The date has to be set before boot. The event check is then called by hand, so the lobby is
    // presented only after the check has been started for that date.
    game.set("Christmas_AttendReward", 3)
        .setDate({2022, 12, 24, 10})
        .boot()
        .gm()
        .get<EventManager>()
        .Check_EeventDate();
    game.show("winter-lobby", 6).tap("Christmas");
    game.show("christmas");
    game.set("EventMissionProgress_2", 520).set("EventMission_Point", 16).set("EventMission_Reward7", 1);
    // Moves the same save on to the next event, so the date, the boot and the check are repeated
    // in the same order.
    game.setDate({2023, 1, 9, 10}).boot().gm().get<EventManager>().Check_EeventDate();
    game.tap("NewYear");
    game.show("new-year").tap("NewYearMenu/ShopTab");
    game.show("new-year-shop");
});

}  // namespace driver::gallery
