/*
 * Rolls, saves and restores the day's three challenges, and starts, ends or reopens one of them.
 * Saved values are the source: a reset writes new ones and StartChallenge reads them back into the
 * fields and labels. NUM_tempDiifcult says which challenge the calls for a single one work on, so
 * it must be set before they run.
 */
#include "modes/challenges/challenge_mode.h"

#include "core/game_mnger.h"
#include "core/stage_table.h"
#include "economy/medal_shop.h"
#include "frontend/effects.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/attempt.h"
#include "modes/challenges/challenge_rolls.h"
#include "modes/reward_tiles.h"
#include "services/admob_ad_manager.h"

void ChallengeMode::StartChallenge() {
    ChallengeLoad();
    NUM_Challenge2Reward = savedIndex("ChallengeReward_piece", craftCount);
    for (int i = 0; i < challengeCount; ++i) {
        TXT_challengeStage[i]->format("{0} {1}", GM->LocalMng->STR_challenge[2], NUM_challengeStage[i]);
        NUM_buffPlane[i] = savedIndex(key("ChallengeBuff_", i), craftCount);
        NUM_randomMission[i] = Prefs::GetInt(key("Challenge_RandomMission", i));
        NUM_challengeDone[i] = Prefs::GetInt(key("ChallengeDone_", i));
        showMarkers(i);
    }
    showBuffs();
    Check_MedalReward();
}

void ChallengeMode::ChallengeLoad() {
    for (int i = 0; i < challengeCount; ++i) {
        // The limit is one above the stage count, so the last stage's own number is accepted.
        NUM_challengeStage[i] = savedIndex(key("ChallengeStage_", i), stages::count + 1);
    }
}

// One medal per ten cleared levels, at most ten: level 57 gives 5, level 100 and beyond give 10.
// medalsPerMission() adds this to its base of 6.
void ChallengeMode::Check_MedalReward() { addMedal = std::min(GM->NUM_lastClearLevel / 10, 10); }

void ChallengeMode::Set_ChallengeStage() {
    NUM_challengeStage = rollChallengeStages(GM->NUM_lastClearLevel);
    for (int i = 0; i < challengeCount; ++i) Prefs::SetInt(key("ChallengeStage_", i), NUM_challengeStage[i]);
}

void ChallengeMode::Challenge_RandomBuff() {
    std::vector candidates = challengeBuffCandidates(GM->NUM_lastClearLevel, Prefs::GetInt("playerUnlock6") >= 1,
                                                     Prefs::GetInt("playerUnlock8") >= 1);
    for (int i = 0; i < std::ssize(NUM_buffPlane); ++i) {
        NUM_buffPlane[i] = candidates[randomIndex(candidates.size())];
        // Removing the pick from the candidates keeps the boosted planes different from one
        // another.
        std::erase(candidates, NUM_buffPlane[i]);
        Prefs::SetInt(key("ChallengeBuff_", i), NUM_buffPlane[i]);
    }
    showBuffs();
}

void ChallengeMode::Challenge_Reset() {
    Set_ChallengeStage();
    for (const Object* icon : OBJ_challengeReward) icon->child(ModeRewardPart::Mark).hide();
    // Below level 60 the pieces are for one of the first four craft, 0 to 3; from 60 on, for one
    // of the whole roster.
    Prefs::SetInt("ChallengeReward_piece", randomIndex(GM->NUM_lastClearLevel < 60 ? 4 : craftCount));
    for (int i = 0; i < challengeCount; ++i) {
        reopen(i);
        Prefs::SetInt(key("Challenge_RandomMission", i), randomIndex(2));
    }
    // On an open screen the slot would go on showing a plane that is no longer picked.
    emptyPlaneSlot();
    // Reads back the stages, reward and missions saved above. The boosted planes it loads are
    // still the old ones, so they are rolled after it and shown again.
    StartChallenge();
    Challenge_RandomBuff();
    get<MedalShop>().MedalShop_Reset();
}

int ChallengeMode::flownPlane(int challenge) {
    // Planes are saved one higher than their number, so that 0 can mean none: a saved 3 is plane
    // 2, and a missing or out-of-range value gives -1.
    return savedIndex(key("ChallengePlane_", challenge), craftCount + 1) - 1;
}

void ChallengeMode::saveState(int challenge, int attempt) {
    // Field and save change together, so the markers, which read the field, agree with what the
    // next start loads.
    Prefs::SetInt(key("ChallengeDone_", challenge), NUM_challengeDone[challenge] = attempt);
}

void ChallengeMode::showMarkers(int challenge) const {
    OBJ_ChallengeFaild[challenge]->setActive(NUM_challengeDone[challenge] == Attempt::Failed);
    OBJ_ChallengeComplete[challenge]->setActive(NUM_challengeDone[challenge] == Attempt::Done);
}

void ChallengeMode::reopen(int challenge) {
    saveState(challenge, Attempt::Open);
    showMarkers(challenge);
    Prefs::SetInt(key("ChallengePlane_", challenge), NUM_challengePlane[challenge] = 0);
}

void ChallengeMode::GameStart_Challenge() {
    constexpr int beyondHard = 3;
    const int challenge = NUM_tempDiifcult;
    OK_victory = false;
    GM->OK_challengeMode = true;
    // Counted from 1 here, since 0 stands for no challenge; Challenge_Result sets it back to 0.
    GM->NUM_challenge = challenge + 1;
    GM->NUM_currentLevel = NUM_challengeStage[challenge];
    GM->NUM_currentDifficulty = beyondHard;
    GM->NUM_tempUiDrone = NUM_challengeDrone;
    lend(pickedPlane(), NUM_challengeDrone);
    Prefs::SetInt(key("ChallengePlane_", challenge), pickedPlane() + 1);
    // The attempt is saved as failed before it begins, so a run that is broken off stays failed.
    // showVictory later replaces this with Done.
    saveState(challenge, Attempt::Failed);
    GM->GameStart_NotStageMode();
}

void ChallengeMode::ChallengeEnd() const {
    // Gives back the player's own craft in place of those lent at the start. The markers follow,
    // as GameStart_Challenge changed the state without redrawing them.
    GM->returnOwnCraft();
    showMarkers(NUM_tempDiifcult);
}

void ChallengeMode::Challenge_RePlayAD(int diff) {
    NUM_tempDiifcult = diff;
    get<AdmobAdManager>().ShowRewardedAd(AdKind::ChallengeReplay);
}

void ChallengeMode::Challenge_RePlay() {
    constexpr int firstFailedLabel = 17;
    GM->AS_ShieldOff->play();
    reopen(NUM_tempDiifcult);
    // The labels run backwards: challenge 0 uses text 17, challenge 2 uses text 15.
    playEffectAt(*Eff_challengeReplay, GM->LocalMng->TXT_challenge[firstFailedLabel - NUM_tempDiifcult]->object());
}
