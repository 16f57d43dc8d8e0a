/*
 * Gives the bosses their shared moves, effects and slow-motion death. A fight first calls
 * takeHitPoints, since hitPoints and the watches built on it read the bar taken over there. The
 * moves are tweens that run beside the routines until they finish or are killed. deathSequence
 * ends a fight: it calls the derived class's disarm before its first wait, then walks through the
 * blasts and reports the stage clear on the way. Sounds and shared blasts come from the global GM.
 */
#include "bosses/boss.h"

#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "player/player.h"
#include "services/social_mnger.h"
#include "world/enemies/enemy.h"
#include "world/guns/enemy_fire.h"
#include "world/heading.h"
#include "world/plane_target.h"

namespace {

void showSharedBlast(PlayerExplosion blast, Vec3 position) {
    GM->Eff_playerExplosion[blast]->show().setPosition(position);
}

}  // namespace

Enemy& Boss::enemy() const { return get<Enemy>(); }

void Boss::takeHitPoints() {
    hpSlider = enemy().hpSlider;
    enemy().NUM_destroyTime = wreckLifetime;
}

void Boss::setShielded(Enemy& target, bool shielded) {
    target.OK_shield = shielded;
    target.hpSlider->object().setActive(!shielded);
}

// A watch looks about ten times a second, so it may notice a threshold a little over 0.1 s late.
Routine Boss::nextPass() {
    co_await seconds(0.1F);
    co_await nextFrame();
}

// Compares before it waits, so a boss already at or below the mark passes at once.
Routine Boss::untilHitPoints(float atMost) {
    while (hitPoints() > atMost) co_await nextPass();
}

void Boss::switchOn(Slots slots) {
    for (const auto& slot : slots) slot->show();
}

void Boss::switchOff(Slots slots) {
    for (const auto& slot : slots) slot->hide();
}

void Boss::switchOffSurvivors(Slots parts) {
    for (const auto& part : parts) {
        if (part) part->hide();
    }
}

void Boss::destroySurvivors(Slots parts) {
    for (const auto& part : parts) {
        if (part) part->findBelow<Enemy>()->EnemyDestroy(1);
    }
}

void Boss::silence(Object& gun) {
    auto& fire = gun.get<EnemyFire>();
    fire.ShotOff();
    fire.setEnabled(false);
}

// Swings between the present x and x + distance, each way taking the full duration, until the
// object's tweens are killed.
void Boss::sway(float distance, float duration) {
    tween::moveX(object(), distance, duration).relative().ease(Ease::InOutQuad).loops(Tween::forever, Loop::Yoyo);
}

void Boss::bob(float depth, float duration) {
    tween::localMoveY(object(), -depth, duration).relative().ease(Ease::InOutQuad).loops(Tween::forever, Loop::Yoyo);
}

void Boss::descend(Object& body, float depth, float duration) {
    tween::localMoveY(body, -depth, duration).relative().ease(Ease::OutQuart);
}

// The target is fetched once and tested every frame, so the loop ends when that object is gone,
// and a later change of GM->Target goes unnoticed.
Routine Boss::track(Ref<Object> turret, float rate) {
    const Ref<Object> target = GM->Target;
    while (target) {
        trackToward(*turret, target->position(), rate);
        co_await nextFrame();
    }
}

void Boss::shakeCamera(float strength, float duration, int vibrato) {
    tween::shake(mainCamera().object(), duration, strength, vibrato, 30);
}

void Boss::playExplosion() { GM->AS_playerExplosion->play(); }

void Boss::flashAt(const Object& anchor) { showSharedBlast(BossArmourBlast, anchor.position()); }

void Boss::announcePhase(const Object& anchor) {
    shakeCamera(0.5F);
    playExplosion();
    flashAt(anchor);
}

void Boss::explodeAt(Vec3 position) {
    Vibration::CreateOneShot(5);
    playExplosion();
    instantiate(OBJ_DestroyEffect, object(), position);
}

void Boss::explodeOver(const Object& anchor) { explodeAt({anchor.position().x, anchor.position().y, -2}); }

// The waits come to 1.7 s at 0.6 speed and 1.8 s at 0.8, about 5.1 s for the player. StageClear
// falls 2.5 game seconds in.
Routine Boss::deathSequence(Death death) {
    setTimeScale(0.6F);
    // A boss that does not halt goes on with the move it was making while it dies.
    if (death.halts) tween::kill(object());
    GM->OK_backLock = true;
    GM->OBJ_GamePlayCanvas->hide();
    flownPlane().PlayerShotStop();
    setShielded(enemy(), true);
    GM->BulletDestroy();
    GM->BulletDestroy_Player();
    disarm();
    shakeCamera(0.5F);
    explodeOver(*death.firstBlast);
    co_await seconds(1);

    explodeAt(DestroyEffPos[0]->position());
    co_await seconds(0.2F);
    explodeAt(DestroyEffPos[1]->position());
    co_await seconds(0.5F);

    if (death.rattles) start<&Boss::BossDestroyVibrator>();
    setTimeScale(0.8F);
    tween::kill(*object().parent());
    shakeCamera(0.4F, 1.5F, 20);
    showSharedBlast(BossDeathBlast, death.greatBlast->position() + death.greatBlastOffset);
    GM->AS_Evolve->play();
    co_await seconds(0.3F);

    explodeAt(DestroyEffPos[3]->position());
    co_await seconds(0.5F);
    GM->StageClear();
    explodeAt(DestroyEffPos[2]->position());
    co_await seconds(0.5F);
    // The rattle has no end of its own, so it must be stopped here.
    stop<&Boss::BossDestroyVibrator>();
    co_await seconds(0.5F);

    Vibration::CreateOneShot(death.lastBuzz);
    // Ends the slow motion. A new way out of this routine must restore the scale too.
    setTimeScale(1);
    playExplosion();
    object().hide();
    shakeCamera(0.5F, 1.5F);
    GM->AS_Evolve->stopPlaying();
    // The view is read only now, 3.5 s after the call, so it must point at text that outlives the
    // routine.
    if (!death.achievement.empty()) GM->social->SetAchievement(std::string(death.achievement));
}

Routine Boss::BossDestroyVibrator() {
    while (true) {
        Vibration::CreateOneShot(3);
        co_await seconds(0.05F);
        co_await nextFrame();
    }
}
