/*
 * Carries a hit from the lost hit points to its outcome. Slider_playerHp holds the current hit
 * points: lose lowers it, and reactOrDie reads it back to choose between plain feedback, the
 * low-hit-point warning and PlayerDestroy. PlayerDestroy either revives the plane or blows it up
 * and hands over to a continue or the end of the game. OK_lowHp keeps a second warning from
 * starting while one runs, so endLowHpWarning has to clear it.
 */
#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "player/planes.h"
#include "player/player.h"
#include "world/pool.h"
#include "world/scaling.h"

float Player::scaledDamage(float base, float endlessBase) const {
    if (GM->NUM_infinityMode == 0) return base * stageFactor(GM->NUM_currentLevel, GM->NUM_currentDifficulty);
    // Endless damage grows by 1.3% of its base for each destroyed enemy: a base of 30 after 100 of
    // them gives 30 * (1 + 1.3) = 69.
    return endlessBase * (1 + 0.013F * static_cast<float>(GM->NUM_destroyEnemies));
}

void Player::lose(float hitPoints) {
    GM->OK_playerDamage = true;
    GM->Slider_playerHp->setValue(GM->Slider_playerHp->value() - hitPoints);
    GM->Hp_Text();
}

void Player::reactOrDie() {
    Slider& bar = *GM->Slider_playerHp;
    if (bar.value() <= 0) return PlayerDestroy();

    GM->AS_playerDamage->play();
    buzz(50);
    // Both displays use OBJ_PlayerDamageImg, so a hit gets either the single flash or the warning;
    // while the warning runs, nothing new is started.
    if (bar.value() >= lowHp) {
        PlayerUiDamageOff();
    } else if (!OK_lowHp) {
        LowHpEffect_Start();
    }
    restart<&Player::ItemGetColor>();
    tween::shake(bar.object(), 0.5F, 5.F, 10, 10);
    shakeCamera(0.3F, {0.4F, 0.4F, 0}, 500, 90);
}

void Player::PlayerDestroy() {
    // A saw's delayed kill must not take the next life too.
    cancelCall<&Player::PlayerDestroy>();
    if (grade() >= planes::revivalGrade && !GM->OK_resurrect) return revive();

    blowUp();
    // A continue is offered while NUM_continueUsed is 0 or 1; a test flight ends at once.
    if (GM->NUM_continueUsed > 1 || GM->OK_testPlay) {
        GM->GameOver();
    } else {
        GM->ContinueStart();
    }
}

void Player::revive() {
    GM->OK_resurrect = true;
    GM->AS_respwan->play();
    // The flag goes up before PlayerRespwan_shield, whose blinking loop tests it. The pending
    // ShieldOff is cancelled so that an earlier one-second shield cannot cut the three seconds
    // short.
    OK_shield = true;
    cancelCall<&Player::ShieldOff>();
    // The hit blink switches the same silhouette as the shield blink and would disturb it.
    stop<&Player::ItemGetColor>();
    PlayerRespwan_shield(3);
    setTimeScale(0.5F);
    callAfter<&Player::TimeReturn>(0.6F);
    explode(RevivalBurst, object().position());
    // With a maximum of 100 the plane returns with 30, the same share at which lowHp is set.
    GM->Slider_playerHp->setValue(GM->Slider_playerHp->maxValue() * 0.3F);
    GM->Hp_Text();
}

void Player::blowUp() {
    GM->GS = GameState::Continue;
    GM->NUM_playerAtk = GM->NUM_playerAtkMissile = 0;
    OK_Pdestroyed = GM->OK_playerDamage = true;
    GM->AS_playerExplosion->play();
    buzz(100);
    explode(DeathBlast, object().position());
    shakeCamera(1, Vec3{0.5F}, 10, 30);

    endLowHpWarning();
    HitColorOriginal();
    GM->OBJ_GamePlayCanvas->hide();
    GM->OBJ_DroneGamePlay[GM->NUM_currentDrone]->hide();
    GM->Eff_HpItem->hide();
    object().hide();
    PlayerShotStop();
}

void Player::explode(PlayerExplosion kind, Vec3 at) {
    GM->Eff_playerExplosion[kind]->setPosition(at);
    GM->Eff_playerExplosion[kind]->reshow();
}

void Player::buzz(int milliseconds) const {
    if (GM->NUM_vibrate == 2) Vibration::CreateOneShot(milliseconds);
    if (GM->NUM_vibrate == 1) Vibration::CreateOneShot_Level1(milliseconds, 255);
}

void Player::shakeCamera(float duration, Vec3 strength, int vibrato, float randomness) {
    Object& camera = mainCamera().object();
    // The running shake is ended and the camera put back first; otherwise a new shake could start
    // from a displaced camera and leave it off its place.
    tween::kill(camera);
    CameraReset();
    tween::shake(camera, duration, strength, vibrato, randomness);
}

void Player::CameraReset() { mainCamera().object().setPosition(GM->POS_camera); }

void Player::GetDamageEff(int effType) {
    Object& explosion = GetPooledExplosion(effType);
    explosion.setPosition(object().position() - Vec3{0, 0, 1});
    explosion.show();
    GM->AS_playerExplosion->play();
    shakeCamera(1.5F, {0.6F, 0.6F, 0}, 10, 90);
}

Object& Player::GetPooledExplosion(int effType) {
    // Effect types count from 1: type 1 takes effect 0, type 3 takes effect 2. A type of 0 must
    // not get here, which touchProjectile ensures.
    return takePooled(GM->pooledExplosion[effType == 1 ? 0 : 2], GM->Eff_EnemyExplosion[effType - 1],
                      *GM->OBJ_TempEffectGroup);
}

void Player::PlayerUiDamageOff() {
    Image& flash = GM->OBJ_PlayerDamageImg->show().get<Image>();
    // An earlier fade is ended first, or it would go on pulling down the alpha set here.
    tween::kill(flash.object());
    flash.color.a = 0.8F;
    tween::fade(flash, 0, 2);
}

Routine Player::LowHpEffect() {
    // From rank 7 the attack is a tenth higher while the warning runs. The rank is read once, so
    // the raise and its return below agree.
    const bool lastStand = Prefs::GetInt("AbilityRank3") > 6;
    if (lastStand) GM->NUM_playerAtk *= 1.1F;
    OK_lowHp = true;

    Image& warning = GM->OBJ_PlayerLowHpImg->show().get<Image>();
    Image& flash = GM->OBJ_PlayerDamageImg->show().get<Image>();
    // Ends the two-second fade of PlayerUiDamageOff, which would compete for the same alpha.
    tween::kill(flash.object());
    // The condition is tested about every 0.6 seconds, so after healing the warning finishes its
    // current pulse.
    while (runIsOn() && GM->Slider_playerHp->value() < lowHp) {
        flash.color.a = 0.5F;
        tween::tint(warning, Color::white, 0.3F);
        tween::fade(flash, 0, 0.3F);
        co_await seconds(0.3F);
        tween::tint(warning, Color::hex(0xFF0000), 0.3F);
        tween::fade(flash, 0.5F, 0.3F);
        co_await seconds(0.3F);
        co_await nextFrame();
    }
    endLowHpWarning();
    // The attack returns to the value stored by adopt only while the run is on, so that the zero
    // set by blowUp is not overwritten.
    if (lastStand && runIsOn()) GM->NUM_playerAtk = NUM_tempAtk;
}

void Player::endLowHpWarning() {
    OK_lowHp = false;
    GM->OBJ_PlayerLowHpImg->hide();
    GM->OBJ_PlayerDamageImg->hide();
}
