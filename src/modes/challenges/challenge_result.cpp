// The result of a challenge, played on its own screen.

#include "core/game_mnger.h"
#include "core/stage/mission_flags.h"
#include "core/stage/stage_texts.h"
#include "daily/event_manager.h"
#include "daily/quest_manager.h"
#include "frontend/effects.h"
#include "frontend/texts/localizing_mnger.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "modes/attempt.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/reward_tiles.h"

// Sets up the result screen, waits for the victory or defeat sequence to finish, and only then
// clears NUM_challenge and gives the back button back. The back lock spans all the pauses, so the
// sequence can't be left halfway.
Routine ChallengeMode::Challenge_Result() {
    const LocalizingMnger& texts = *GM->LocalMng;
    GM->OK_backLock = true;
    GM->OK_challengeMode = false;
    GM->OBJ_IconBtn[IconBtn::Back]->hide();
    GM->showShopButtons(false);
    OBJ_PlaneSelectMenu->hide();
    OBJ_CompleteMenu->show().child(0).get<Label>().setText(texts.STR_challenge[OK_victory ? 5 : 6]);
    TXT_currentLevel->setText(OK_victory ? texts.STR_gameMenu[GameMenuText::Victory] : texts.STR_challenge[4]);
    amountOn(*OBJ_challengeReward[RunCoinIcon]).setNumber(GM->NUM_earnedCoins);

    if (OK_victory) {
        co_await showVictory();
    } else {
        co_await showDefeat();
    }
    GM->NUM_challenge = 0;
    co_await seconds(0.3F);
    GM->OK_backLock = false;
    GM->OBJ_IconBtn[IconBtn::Back]->show();
}

Routine ChallengeMode::showDefeat() {
    // A defeat still pays the coins collected in the run, but not the challenge's own reward.
    GM->CoinEarnedCounting(GM->NUM_earnedCoins);
    for (Object* icon : OBJ_challengeReward) icon->hide();
    const Object& coins = placeTile(OBJ_challengeReward[RunCoinIcon]->show(), 0);
    co_await seconds(0.5F);
    coins.child(ModeRewardPart::Mark).show();
}

// Pays the clear reward first, then judges the three missions one by one and adds up their medals,
// which are paid together at the end. The state becomes Done after that, and the quest and event
// counters move last.
Routine ChallengeMode::showVictory() {
    const int challenge = NUM_tempDiifcult;
    GM->AS_respwan->play();
    Eff_challengeClear->show();
    saveState(challenge, Attempt::Failed);
    layOutRewards(true);

    // A share of nothing is 0, and so fails.
    const auto shareOf = [](int part, int whole) {
        return percentShare(static_cast<float>(part), static_cast<float>(whole));
    };
    // Enemies destroyed, health left and coins collected, in the same order as the targets below.
    // With 45 of 60 enemies destroyed the first share is 75, which passes a target of 70.
    const std::array shares{shareOf(GM->NUM_PlayerDestroyEnemies, GM->NUM_allEnemies),
                            percentShare(GM->Slider_playerHp->value(), GM->Slider_playerHp->maxValue()),
                            shareOf(GM->NUM_earnedCoins, GM->NUM_GetCoinsMission)};
    const std::array targets{GM->bonusMission1, GM->bonusMission2, GM->bonusMission3};

    const float beat = challenge == 0 ? 0.5F : 0.3F;
    co_await seconds(beat);
    payClearReward();
    co_await seconds(beat);

    int medals = 0;
    for (int mission = 0; mission < missionCount; ++mission) {
        const bool third = mission == missionCount - 1;
        // The third mission is either the share of coins or the challenge's own task, as rolled
        // for the day; the first two go by their shares.
        const bool ownTask = third && !thirdMissionIsCoins();
        const bool passed = ownTask ? ownTaskDone() : shares[mission] >= static_cast<float>(targets[mission]);
        markMission(mission, passed);
        // With addMedal at 5 each passed mission is worth 11 medals, so all three make 33.
        if (passed) medals += medalsPerMission();
        // Clears the carrier count of the second challenge once its third mission has been passed,
        // so that it doesn't count again in a later run.
        if (passed && third && challenge == 1) NUM_challenge2Mission3 = 0;
        // An own task has no percentage to show. For the others the fraction is cut off in the
        // text only: 69.9 reads as 69%, while the test above used the full value.
        if (Label& goal = *TXT_challengeMission[mission]; !ownTask) {
            goal.format("{0} <color=#FF6B00>({1}%)</color>", goal.text(), static_cast<int>(shares[mission]));
        }
        co_await seconds(0.5F);
    }

    if (medals > 0) GM->Get_MedalPopup(medals);
    saveState(challenge, Attempt::Done);
    showMarkers(challenge);
    QuestManager::Check_Quest(CountedQuest::Challenges);
    get<QuestManager>().Set_Quest();
    get<EventManager>().countProgress(EventTask::Challenges, 1);
}

void ChallengeMode::payClearReward() const {
    // The first challenge's coins are added to the run's in one payment: 800 collected makes 2300.
    GM->CoinEarnedCounting(GM->NUM_earnedCoins + (NUM_tempDiifcult == 0 ? Rewards::Coins : 0));
    if (NUM_tempDiifcult == 0) {
        for (const Icon icon : {CoinIcon, RunCoinIcon}) OBJ_challengeReward[icon]->child(ModeRewardPart::Mark).show();
    } else if (const int craft = NUM_Challenge2Reward; NUM_tempDiifcult == 1) {
        // One number serves for both, so the plane and the drone of the same number each get a
        // piece.
        GM->planeEntry(craft).addPieces(Rewards::Pieces);
        GM->droneEntry(craft).addPieces(Rewards::Pieces);
    } else {
        GM->GemEarnedCounting(Rewards::Gems);
    }
}

bool ChallengeMode::ownTaskDone() const {
    // Goes by the plane saved when the run started. If none was saved, -1 matches no boosted
    // plane.
    if (NUM_tempDiifcult == 0) return std::ranges::count(NUM_buffPlane, flownPlane(0)) > 0;
    if (NUM_tempDiifcult == 1) return NUM_challenge2Mission3 >= 1;
    // Looks up the grade of the drone that GameStart_Challenge put into NUM_tempUiDrone; a grade
    // equal to the goal is enough.
    return GM->NUM_DroneGrade[GM->NUM_tempUiDrone] >= NUM_challenge3Mission3;
}

void ChallengeMode::markMission(int mission, bool passed) const {
    (passed ? GM->AS_Unlock : GM->AS_cancel)->play();
    // Passed marks take items 0 to 2 and failed marks 3 to 5, so failing mission 1 shows item 4.
    const Object& mark = OBJ_missionComplete[passed ? mission : missionCount + mission]->show();
    // A failed mission gets its sound and mark, but neither the effect nor the green text.
    if (!passed) return;
    playEffectAt(*Eff_missionClear, mark);
    TXT_challengeMission[mission]->color = {0, 1, 0, 1};
}
