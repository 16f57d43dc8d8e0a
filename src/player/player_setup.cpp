/*
 * Prepares the plane for a run. HpSliderEffect2 clears what the last run left, gathers
 * RunConditions from GM, the modes and Prefs, lets workOutRun turn them into figures, and has
 * adopt write these to the plane and GM. Only then does it fill the bar, take the warning
 * threshold from it and uncover the play screen. Each run starts again from NUM_atk,
 * NUM_atkMissile and the firing interval saved by PlayerInit, so attack bonuses and interval cuts
 * do not pile up.
 */
#include "core/game_mnger.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"
#include "player/hit_effects.h"
#include "player/player.h"
#include "world/scenery/camera_moving.h"

namespace {

/// Labels the bonus icons and stacks those that have something to say.
void showBonusIcons(const RunFigures& figures) {
    const std::pair<BuffIcon, int> bonuses[] = {{HitPointIcon, figures.hitPoints.bonusPercent},
                                                {AttackIcon, figures.attack.bonusPercent},
                                                {MissileIcon, figures.missileAttack.bonusPercent}};
    // Only icons with a bonus move y on, so no gaps appear: with hit points at 0, attack at 30 and
    // missiles at 50, attack stands at 0 and missiles at -200.
    float y = 0;
    for (const auto& [index, percent] : bonuses) {
        Object& icon = *GM->OBJ_BuffIcon[index];
        icon.child(buffIconLabel).get<Label>().format("+{0}%", percent);
        icon.setActive(percent > 0);
        if (percent == 0) continue;
        icon.setLocalPosition({0, y, 0});
        y -= 200;
    }
}

}  // namespace

void Player::PlayerInit() {
    // adopt shortens NUM_fireTime from this copy; shortening the already cut interval would
    // compound from run to run.
    NUM_tempFireTime = NUM_fireTime;
    EnamyHitEffect();
}

void Player::EnamyHitEffect() { pooled_bulletHitEff = makeHitEffectRing(OBJ_hitEffect); }

void Player::EnamyHitEffectSetting() { GM->pooled_bulletHitEff = pooled_bulletHitEff; }

Routine Player::HpSliderEffect2() {
    OK_ItemShield = false;
    GM->Eff_shieldOn->hide();
    EnamyHitEffectSetting();
    // Stopping the coroutine skips its own ending, so the warning is cleared by hand. An attack it
    // had raised is replaced in adopt.
    stop<&Player::LowHpEffect>();
    endLowHpWarning();

    const RunConditions run = runConditions();
    const RunFigures figures = workOutRun(run);
    adopt(run, figures);
    showBonusIcons(figures);
    GM->player = this;
    mainCamera().get<CameraMoving>().CamerMoving_Start();

    co_await fillHitPoints();
    // Has to follow fillHitPoints, which sets the bar's maximum. A maximum of 200 gives a
    // threshold of 60.
    lowHp = GM->Slider_playerHp->maxValue() * 30 / 100;
    if (GM->NUM_gameMode == MissionKind::Drain) {
        GM->PlayerDamage_Start();
    } else {
        GM->PlayerHealingStart();
    }

    // The pauses and the rocket timer belong to the first life; after a continue the play screen
    // returns without them.
    if (GM->NUM_continueUsed == 0) {
        co_await seconds(0.2F);
        if (GM->OK_weeklyBoss) {
            co_await seconds(4);
        } else if (GM->NUM_infinityMode == EndlessKind::RocketSurvival) {
            GM->get<GameMode_Infinity>().Start_InfinityRoketTimer();
        }
    }
    GM->OBJ_GameplayUI_L->show().child(HudLeftChild::Shares).show();
    GM->OBJ_GameplayUI_R->show();
    GM->OBJ_GameplayUI_Item->show();
}

RunConditions Player::runConditions() const {
    const auto saved = [](const std::string& key) { return Prefs::GetInt(key); };
    // Saved levels are keyed from 1 while GM's indices start at 0, so plane 0 reads playerLevel1.
    // The buff is copied here, before adopt clears the saved one.
    RunConditions run{
        .plane = GM->NUM_currentPlayer,
        .drone = GM->NUM_currentDrone,
        .planeLevel = saved(formatText("playerLevel{0}", GM->NUM_currentPlayer + 1)),
        .droneLevel = saved(formatText("droneLevel{0}", GM->NUM_currentDrone + 1)),
        .baseAttack = NUM_atk,
        .baseMissileAttack = NUM_atkMissile,
        .baseHitPoints = NUM_hp,
        .stage = GM->NUM_currentLevel,
        .difficulty = GM->NUM_currentDifficulty,
        .recommendedDroneLevel = GM->Check_BaseLevel(),
        .lastClearedStage = GM->NUM_lastClearLevel,
        .beginner = saved("1") == 0,
        .testFlight = GM->OK_testPlay,
        .challenge = GM->OK_challengeMode,
        .specialMission = GM->NUM_gameMode >= 1,
        .raid = GM->OK_raid,
        .endless = GM->NUM_infinityMode != 0,
        .weeklyBoss = GM->OK_weeklyBoss,
        .weeklyBossLevel = GM->get<WeeklyBoss>().BossLevel,
        .hangarAttackPercent = GM->NUM_playerAddAtk + GM->NUM_playerAddAtk2,
        .hangarMissilePercent = GM->NUM_droneAddAtk,
        .hangarHitPointPercent = GM->NUM_playerAddDef + GM->NUM_playerAddDef2,
        .attackRank = saved("AbilityRank1"),
        .missileRank = saved("AbilityRank2"),
        .hitPointRank = saved("AbilityRank3"),
        .premium = GM->OK_PremiumMember,
        .buff = saved("Buff"),
    };
    // A raid fills only the first two places. The third keeps its -1, which matches no plane or
    // drone index, so a raid favours no plane for missiles.
    if (run.challenge) {
        std::copy_n(GM->get<ChallengeMode>().NUM_buffPlane.begin(), 3, run.favoured.begin());
    } else if (run.raid) {
        std::copy_n(GM->get<RaidMnger>().NUM_buffPlane.begin(), 2, run.favoured.begin());
    }
    return run;
}

void Player::adopt(const RunConditions& run, const RunFigures& figures) {
    NUM_playerLevel = figures.planeLevel;
    stageLevel = figures.stageLevel;
    NUM_hp = figures.baseHitPoints;
    // At attack rank 8 an interval of 0.2 becomes 0.2 * (1 - 0.2) = 0.16. The missile side is
    // given the cut itself, not a finished interval.
    NUM_fireTime = NUM_tempFireTime * (1 - intervalCut(run.attackRank));
    edit_fireMissileTime = intervalCut(run.missileRank);

    // NUM_tempAtk is the value to which LowHpEffect returns after its temporary raise.
    GM->NUM_playerAtk = NUM_tempAtk = NUM_resultAtk = figures.attack.value;
    GM->NUM_playerAtkMissile = NUM_resultMissileAtk = figures.missileAttack.value;
    GM->NUM_playerHp = figures.hitPoints.value;
    // For the other planes the factor is 0 and NUM_playerExtraAtk is left as it was.
    if (const float factor = extraAttackFactor(run.plane); factor > 0) GM->NUM_playerExtraAtk = NUM_resultAtk * factor;

    if (!run.takesBuff()) return;
    GM->NUM_BuffAd = run.buff;
    // Attack and hit-point buffs are already in the figures, so they are used up here; a BombBuff
    // stays saved at this point.
    if (run.buff == AttackBuff || run.buff == HitPointBuff) Prefs::SetInt("Buff", NoBuff);
}

Routine Player::fillHitPoints() {
    Slider& bar = *GM->Slider_playerHp;
    bar.setMaxValue(GM->NUM_playerHp);
    bar.setValue(0);
    co_await seconds(0.6F);
    while (bar.value() < bar.maxValue()) {
        // About twenty steps, each waiting 0.005 seconds and then for a frame, so the frame rate
        // largely sets the pace.
        bar.setValue(bar.value() + bar.maxValue() / 20);
        GM->Hp_Text();
        co_await seconds(0.005F);
        co_await nextFrame();
    }
}
