/*
 * Works out from the device's date which of two seasonal events is on, and sets up its icon and
 * its pack in the shop. Check_EeventDate() sets OK_NewYear and OK_Christmas, shows or hides what
 * belongs to each event and clears saved progress once a season is over. countProgress() relies on
 * OK_NewYear and hands amounts to the mission event through its saved counters.
 */
#include "daily/event_manager.h"

#include "core/game_mnger.h"
#include "daily/event_christmas.h"
#include "daily/event_mission.h"
#include "economy/shop.h"

namespace {

// Both ends are whole dates. The Christmas test compares them with today's date without its time,
// so the last day still counts in full.
struct Season {
    DateTime first, last;

    std::string text() const { return first.format("MM/dd/yyyy") + " ~ " + last.format("MM/dd/yyyy"); }
};

void announceSeason(const Season& season, Label& dates, Object& pack, const char* boughtKey,
                    const std::string& packName) {
    dates.setText("event : " + season.text());
    pack.child(SeasonalPackPart::Dates).get<Label>().setText(season.text());
    // A pack that is bought already gets its new dates but is not shown again.
    if (Prefs::GetInt(boughtKey) == 0) pack.show().child(SeasonalPackPart::Name).get<Label>().setText(packName);
}

}  // namespace

void EventManager::Check_EeventDate() {
    const Season newYear{{2023, 1, 7}, {2023, 1, 31}};
    const Season christmas{{2022, 12, 21}, {2023, 1, 6}};
    const DateTime today = now().date();
    const auto& shop = get<Shop>();

    auto& missions = OBJ_EventMissionIcon->get<Event_Mission>();
    // The season runs to the end of January, so the month test covers its last day.
    OK_NewYear = today.month() == newYear.first.month() && today.day() >= newYear.first.day();  // of any year
    OBJ_EventMissionIcon->setActive(OK_NewYear);
    if (OK_NewYear) {
        announceSeason(newYear, *missions.Txt_EventDate, *shop.OBJ_NewYearPackage, "NewYear_Pack",
                       GM->LocalMng->STR_NewyearPack);
    } else if (Prefs::GetInt("EventMission_Point") >= 1) {
        Event_Mission::Reset_EventMission();
    }

    const auto& calendar = OBJ_ChristmasAttendIcon->get<Event_Christmas>();
    OK_Christmas = today >= christmas.first && today <= christmas.last;
    if (OK_Christmas) {
        OBJ_ChristmasAttendIcon->show();
        announceSeason(christmas, *calendar.Txt_eventDate, *shop.OBJ_ChristmasPackage, "Christmas_Pack",
                       GM->LocalMng->STR_ChristmasPack);
        return;
    }
    // End_event() hides this very icon, so later checks skip it.
    if (OBJ_ChristmasAttendIcon->activeSelf()) calendar.End_event();
    // Tested apart from the icon, so old progress also goes when the game was not open as the
    // season ended.
    if (Prefs::GetInt("Christmas_AttendReward") >= 1) {
        Prefs::SetInt("Christmas_AttendReward", 0);
        Prefs::SetInt("Christmas_Attend", 0);
    }
}

void EventManager::countProgress(EventTask task, int amount) const {
    if (!OK_NewYear) return;
    // Tasks count from 1 like the keys: Kills is 2 and adds to EventMissionProgress_2.
    Prefs::addInt(Event_Mission::progressKey(static_cast<int>(task)), amount);
    OBJ_EventMissionIcon->get<Event_Mission>().Check_EventMission();
}
