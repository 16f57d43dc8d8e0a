/*
 * Puts the day's saved allowances back and restarts the modes that run by the day. The day clock
 * calls OnTimePass() on a new date; it resets the advert counts, the premium reward and the
 * play-time reward at once, and leaves the missions, modes and events to DateResetDelay() a tenth
 * of a second later. The halves share no members, only the saved preferences and the game manager.
 */
#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/daily_reward.h"
#include "daily/event_christmas.h"
#include "daily/event_manager.h"
#include "daily/time_reward.h"
#include "economy/random_box.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/missions/game_mode.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"

void DailyReward::OnTimePass() {
    auto& randomBox = get<RandomBox>();
    Prefs::SetInt("RemainingTime", randomBox.maxWatchAd);
    for (const char* key : {"RandomBox_MissionDone", "AdWatched_FreeGem", "AdWatched_FreeCoin", "AdWatched_FreeSupplyP",
                            "AdWatched_FreeSupplyD"}) {
        Prefs::SetInt(key, 0);
    }
    randomBox.Start_RandomBox();
    Prefs::SetInt("Energy_Ad", Energy::energyAdvertsADay);
    Prefs::SetInt("Premium_reward", 0);
    GM->Stop_PremiumRealTime();
    GM->Check_PremiumDay();
    get<TimeReward>().Reset_TimeReward();
    callAfter<&DailyReward::DateResetDelay>(0.1F);
}

void DailyReward::DateResetDelay() {
    GM->DM->MissionReset();
    get<ChallengeMode>().Challenge_Reset();
    get<RaidMnger>().Raid_PlaneReset();

    // The gates compare strictly, so a player whose last cleared level equals a gate gets no badge
    // for that mode yet.
    const int progress = GM->NUM_lastClearLevel;
    if (progress > ModeGate::SpecialMissions) {
        get<GameMode>().Reset_sMission();
        GM->OBJ_Alarm[Alarm::SpecialMissions]->show();
    }
    if (progress > ModeGate::Challenges) GM->OBJ_Alarm[Alarm::Challenges]->show();
    if (progress > ModeGate::WeeklyBoss) {
        GM->OBJ_Alarm[Alarm::WeeklyBoss]->show();
        GM->weeklyBoss->Reset_WeeklyBoss();
    }

    // After the missions, whose reset is what frees today's slot.
    Num_Day = Prefs::GetInt("AttendNum");
    // The slots run from 0 to 6, so a saved 7 means a finished cycle and goes back to 0, while 6
    // still leaves the last slot to claim.
    if (Num_Day > lastSlot) {
        Reset_AttendReward();
        Num_Day = 0;
        Prefs::SetInt("AttendNum", 0);
    }
    Check_AttendReward();

    get<GameMode_Infinity>().Reset_Infinity();

    auto& events = get<EventManager>();
    events.Start_Eevent();
    if (events.OK_Christmas) events.OBJ_ChristmasAttendIcon->get<Event_Christmas>().Reset_ChristmasAttend();
    events.countProgress(EventTask::Days, 1);
}
