// The endless modes' weekly goals, their medal track, and their daily and weekly reset.

#include "core/game_mnger.h"
#include "daily/daily_reward.h"
#include "frontend/drop_in.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/attempt.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"

#include <numeric>

namespace {

// Subtracts each share from a roll of 0 to 99 until it turns negative. A roll of 55 goes to 30, 5
// and then -5, which picks the third prize. The shares must add up to 100, or a high roll would
// run past the table.
Prize drawTrackPrize() {
    int roll = randomIndex(100);
    return std::ranges::find_if(MedalTrack::randomPrizes, [&](const auto& each) { return (roll -= each.percent) < 0; })
        ->prize;
}

}  // namespace

// Fills reward_Goal, which showScores() and Get_RewardInfinity() read, so it has to run before
// them. Bomb goals go from 200 to 1000 kills, rocket goals from 180 to 900 seconds.
void GameMode_Infinity::showGoals() {
    for (int goal = 0; goal < EndlessTerms::goalCount; ++goal) {
        reward_Goal[goal] = kind().goalStep * (goal + 1);
        OBJ_RewardGroup->child(goal)
            .child(WeeklyGoalPart::Goal)
            .get<Label>()
            .setText(kind().scoreText(reward_Goal[goal]));
    }
    markGoalsReached(Prefs::GetInt(kind().key("RewardDone")));
}

// `reached` is a count, not an index: 2 marks goals 0 and 1.
void GameMode_Infinity::markGoalsReached(int reached) const {
    for (int goal = 0; goal < EndlessTerms::goalCount; ++goal) {
        OBJ_RewardGroup->child(goal).get<Button>().setInteractable(goal < reached);
        OBJ_RewardGroup->child(goal).child(WeeklyGoalPart::Reached).setActive(goal < reached);
    }
}

// Pays the goals between those already paid and those the week's total now covers, so one good run
// can pay several at once and none is paid twice.
void GameMode_Infinity::Get_RewardInfinity() {
    const int paid = std::max(Prefs::GetInt(kind().key("RewardDone")), 0);
    // The number of goals at or below the total; an exact hit counts. A bomb total of 450 reaches
    // two, and with one already paid only the second goal's 24 medals are due.
    const auto reached = static_cast<int>(std::ranges::upper_bound(reward_Goal, temp_TotalScore) - reward_Goal.begin());
    if (reached <= paid) return;
    GM->Get_InfinityMedalPopup(std::reduce(weeklyGoalMedals.begin() + paid, weeklyGoalMedals.begin() + reached));
    Prefs::SetInt(kind().key("RewardDone"), reached);
    Check_MainRewardDone(false);
    markGoalsReached(reached);
}

void GameMode_Infinity::Check_MainRewardDone(bool Ok_sound) const {
    const int medals = Prefs::GetInt("Infinity_Medal");
    infinityMain_slider->setValue(static_cast<float>(medals));
    TXT_sliderMedal->format("{0}/{1}", medals, infinityMain_slider->maxValue());

    // The position on the track: 0 to 3 are the fixed rewards, 4 is the random prize.
    const int next = savedIndex("InfinityMain_RewardDone", MedalTrack::prizeStep + 1);
    // Medals are compared but not spent here. With 100 medals and `next` at 2 the threshold is 90,
    // so that one step opens; later steps wait until it is claimed.
    const bool ready = medals >= MedalTrack::threshold(next);
    for (int step = 0; step < MedalTrack::prizeStep; ++step) {
        const Object& button = OBJ_MainRewardGroup->child(step);
        button.get<Button>().setInteractable(ready && step == next);
        button.child(RewardStepPart::Glow).setActive(ready && step == next);
        button.child(RewardStepPart::Received).setActive(step < next);
    }
    OBJ_MainRewardGroup->child(prizeButtonChild).setActive(ready && next == MedalTrack::prizeStep);
    if (ready && Ok_sound) GM->AS_Unlock->play();
}

void GameMode_Infinity::Get_InfinityMainReward(int reward) const {
    const bool prize = reward == MedalTrack::prizeStep;
    // The position is stored before Check_MainRewardDone() reads it back. The prize starts the
    // track again at 0.
    Prefs::SetInt("InfinityMain_RewardDone", prize ? 0 : reward + 1);
    if (prize) {
        const auto cost = static_cast<int>(infinityMain_slider->maxValue());
        // Only the prize costs medals, and what exceeds the track's length carries over: with a
        // slider maximum of 150, 170 medals leave 20.
        Prefs::SetInt("Infinity_Medal", std::max(Prefs::GetInt("Infinity_Medal") - cost, 0));
    }
    givePrize(prize ? drawTrackPrize() : MedalTrack::steps.at(reward));
    // A claimed step may sound for the next one if that is ready too; after the prize the track is
    // redrawn silently.
    Check_MainRewardDone(!prize);
}

void GameMode_Infinity::Go_InfinityRewardInfo() const {
    GM->AS_click->play();
    GM->OK_ShopResultPopup = true;
    dropIn(*OBJ_RewardInfoPopup, 70, -80);
    const LocalizingMnger& texts = *GM->LocalMng;
    for (int child = 1; const Label* source : {texts.TXT_sMission[17], texts.TXT_watchAd[5], texts.TXT_watchAd[3]}) {
        OBJ_RewardInfoPopup->child(child++).get<Label>().setText(source->text());
    }
    GM->showBuyButtons(false);
}

void GameMode_Infinity::Close_InfinityRewardInfo() const {
    GM->OK_ShopResultPopup = false;
    OBJ_RewardInfoPopup->hide();
    GM->showBuyButtons(true);
}

// Plays and the ranking copy are renewed on each call, the weekly figures only once the stored
// date has come. The best score is in neither list and survives both.
void GameMode_Infinity::Reset_Infinity() {
    if (GM->NUM_lastClearLevel > ModeGate::Endless) GM->endlessBadge().show();
    for (const EndlessTerms& mode : endlessTerms) {
        Prefs::SetInt(mode.key("Play"), 0);
        Prefs::SetInt(mode.renewalKey, 1);
    }
    // Takes the count directly, since Check_GamePlayCount() needs a chosen mode and there may be
    // none now.
    showPlayButtons(0);

    // A date that is missing or unreadable is due.
    if (DateTime::parseExact(Prefs::GetString("Infinity_ResetDay"), DailyReward::dayPattern) > now()) return;
    for (const EndlessTerms& mode : endlessTerms) {
        for (const char* weekly : {"Score", "TotalScore", "RewardDone"}) Prefs::SetInt(mode.key(weekly), 0);
    }
    temp_TotalScore = 0;
    markGoalsReached(0);
    GM->weeklyBoss->Check_Weekly();
    // Counted from today and not from the stored date, so several missed weeks cost one reset.
    // With Monday as day 0, Wednesday is 2 and the next Monday is 5 days off.
    const DateTime nextMonday = now().addDays(7 - GM->weeklyBoss->currentDay);
    Prefs::SetString("Infinity_ResetDay", nextMonday.format(DailyReward::dayPattern));
}
