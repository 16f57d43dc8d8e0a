/*
 * Drives the read-outs and effects of the play screen from the counters that GM holds.
 * resetReadouts puts the labels at their start values and picks those that fit the mode; during
 * play the kill count feeds both the percent label and the banner. Tweens and delayed calls carry
 * the motion, so a repeated call first clears away what the last one left.
 */
#include "core/stage/play_hud.h"

#include "core/game_mnger.h"
#include "core/stage/mission_flags.h"
#include "frontend/texts/localizing_mnger.h"

void PlayHud::resetReadouts() {
    const bool showsShares = !GM->OK_raid && !GM->OK_weeklyBoss && GM->NUM_infinityMode == 0;
    GM->TXT_PlayerHp->setText(percentReadout(0));
    for (Label* share : {TXT_DestroyEnemyCount, TXT_CollectCoins}) {
        share->setText(percentReadout(0));
        share->object().child(missionTick).hide();
        share->object().parent()->setActive(showsShares);
    }
    TXT_infinityScore->setText("000");
    TXT_infinityScore->object().setActive(GM->NUM_infinityMode == EndlessKind::BombDefence);
    TXT_infinityTimer->setText("00:00");
    TXT_infinityTimer->object().setActive(GM->NUM_infinityMode == EndlessKind::RocketSurvival);
}

void PlayHud::Count_EnemyDestroy() {
    if (GM->NUM_PlayerDestroyEnemies < 1) return;
    const float share = percentShare(GM->NUM_PlayerDestroyEnemies, GM->NUM_allEnemies);
    // The tick belongs to a bonus mission, so other modes and raids get only the percentage.
    if (share > 0 && share >= GM->bonusMission1 && GM->NUM_gameMode == 0 && !GM->OK_raid) {
        TXT_DestroyEnemyCount->object().child(missionTick).show();
    }
    TXT_DestroyEnemyCount->setText(percentReadout(share));
}

void PlayHud::DestroyTitle() {
    // In a level without enemies every threshold is 0, and zero kills would match the first one.
    if (GM->NUM_PlayerDestroyEnemies < 1) return;
    const LocalizingMnger& texts = *GM->LocalMng;
    for (int rank = 0; rank < 3; ++rank) {
        const int percent = 30 * (rank + 1);
        // The exact match gives one banner for each threshold: with 50 enemies it comes at 15, 30
        // and 45 kills.
        if (GM->NUM_PlayerDestroyEnemies != GM->NUM_allEnemies * percent / 100) continue;
        TXT_DestroyTitle->setText(texts.STR_destroyTitle[rank]);
        TXT_DestroyTitleInfo->format("{0}{1}{2}", texts.STR_bonusMission1_1, percent, texts.STR_bonusMission1_2);
        DestroyTitle_Text();
        return;
    }
}

void PlayHud::DestroyTitle_Text() {
    Object& banner = TXT_DestroyTitle->object();
    // The moves below are relative, so one left over from an earlier banner would add to them.
    tween::kill(banner);
    Eff_DestroyTitle->hide();
    callAfter<&PlayHud::DestroyTitle_Effect>(0.1F);
    banner.setLocalPosition({-2000, 380, 0});
    // From -2000 the first move ends at 0; the second starts 1.5 s after the call and ends at
    // 2000, off the other side.
    tween::localMoveX(banner, 2000, 0.8F).relative().ease(Ease::OutElastic);
    tween::localMoveX(banner, 2000, 0.5F).relative().delay(1.5F).ease(Ease::InBack);
}

void PlayHud::ItemReset() {
    GM->stop<&GameMnger::BombCooltime>();
    GM->stop<&GameMnger::SkillCooltime>();
    for (Slider* gauge : {GM->BombSlider, GM->SkillSlider}) gauge->setValue(gauge->maxValue());
    GM->BTN_bomb->setInteractable(true);
    GM->BTN_skill->setInteractable(true);
    GM->BombSlider->object().show();
}

void PlayHud::FingerTouch_UnLock() {
    cancelCall<&PlayHud::FingerTouch_UnLockDelay>();
    callAfter<&PlayHud::FingerTouch_UnLockDelay>(0.1F);
}

void PlayHud::CameraShaking(float num_duration, float num_strength, int num_vibrato, int num_randomness) {
    Object& camera = mainCamera().object();
    // Back to the rest position first, so that a shake cut into by the next one leaves no offset
    // behind.
    camera.setPosition(GM->POS_camera);
    tween::shake(camera, num_duration, num_strength, num_vibrato, num_randomness);
}

Routine PlayHud::WaitForRealSeconds(float time) {
    if (time > 0) co_await realSeconds(time);
}
