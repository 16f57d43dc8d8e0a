/*
 * Cycles through aiming, a warning line, a beam and a rest until the gun has sunk or ShotOff is
 * called. openFire picks the straight or the reflecting cycle, and each cycle starts routines that
 * redraw its line and beam from the muzzle's present aim. Those routines have no end of their own,
 * so ignite stops the warning and the tracking before the beam shows, and extinguish stops the
 * beam's routines. Both beams hurt through burnPlane, which relies on ignite to clear hasHurt_ for
 * each new beam.
 */
#include "world/guns/laser_gun.h"

#include "core/game_mnger.h"
#include "player/player.h"
#include "world/guns/bouncing_ray.h"
#include "world/layers.h"
#include "world/plane_target.h"
#include "world/scaling.h"

namespace {
constexpr float beamLength = 50;
}  // namespace

void EnemyFire_LaserShot::openFire() {
    laserShot_lr->object().hide();
    if (AttackType == LaserLineType::LaserShot) {
        start<&EnemyFire_LaserShot::Fire_Laser>();
    } else {
        start<&EnemyFire_LaserShot::Fire_LaserReflect>();
    }
}

void EnemyFire_LaserShot::EnemyAtkSetting() {
    // The warning time is set afresh, whereas the rest is multiplied, so running the set-up again
    // shortens or lengthens only the rest further.
    NUM_WarningTime = laserWarningTime(GM->NUM_currentDifficulty);
    NUM_fireTime *= gunIntervalFactor(GM->NUM_currentDifficulty);
}

void EnemyFire_LaserShot::ShotOff() {
    // Just one of the two cycles was started, but both are stopped so that AttackType need not be
    // asked. The cycle must end before the clean-up, or it could light the next beam.
    stop<&EnemyFire_LaserShot::Fire_Laser>();
    stop<&EnemyFire_LaserShot::Fire_LaserReflect>();
    LaserLineDeacive();
    extinguish();
}

Routine EnemyFire_LaserShot::Fire_Laser() {
    co_await seconds(NUM_beginningTime);
    while (!sunk()) {
        // Tracking goes on through the half second and the whole warning, so the line follows the
        // plane until ignite fixes the aim.
        startTracking();
        co_await seconds(0.5F);
        start<&EnemyFire_LaserShot::LaserWarning>();
        co_await seconds(NUM_WarningTime);
        ignite();
        start<&EnemyFire_LaserShot::LaserAttack>();
        co_await seconds(NUM_duration);
        // With the attack stopped first, the beam flickers where it last lay and can no longer
        // hurt.
        stop<&EnemyFire_LaserShot::LaserAttack>();
        co_await flickerOut();
        extinguish();
        co_await seconds(NUM_fireTime);
    }
}

Routine EnemyFire_LaserShot::LaserWarning() {
    auto& warning = get<Line>();
    for (;;) {
        const Vec2 direction = normalized(Vec2{POS_firePosition->up()});
        const Vec2 muzzle = POS_firePosition->position();
        const auto hit = raycast(muzzle, direction, beamLength, layerMask);
        // The ray is cast from the muzzle, but the line is drawn from the gun's own position.
        // Without a hit it ends 50 units from the muzzle.
        warning.points = {object().position(), {hit ? hit->point : muzzle + direction * beamLength, 0}};
        co_await nextFrame();
    }
}

Routine EnemyFire_LaserShot::LaserAttack() {
    for (;;) {
        const Vec3 muzzle = POS_firePosition->position();
        const auto hit = raycast(muzzle, normalized(Vec2{POS_firePosition->up()}), beamLength, Shot_layerMask);
        bool blocked = hit && hit->collider->layer() == layers::FireShield;
        if (hit && hit->collider->layer() == layers::Player && planeInPlay()) {
            // This is worked out before burnPlane, which may switch the item shield off. A plane
            // with either shield lets the beam pass at full length in this frame; an unshielded
            // one ends it at the hit.
            blocked = !flownPlane().OK_shield && !flownPlane().OK_ItemShield;
            burnPlane();
        }
        const Vec3 end = blocked ? Vec3{hit->point, 0} : muzzle + POS_firePosition->up() * beamLength;
        laserShot_lr->points = {muzzle, end};
        OBJ_endEffect->setActive(blocked).setPosition(end);
        co_await nextFrame();
    }
}

Routine EnemyFire_LaserShot::flickerOut() {
    // The beam blinks twice, at a half and then a quarter of LaserSize. Each blink takes 0.05
    // seconds hidden and 0.05 shown, 0.2 in all.
    for (const float share : {0.5F, 0.25F}) {
        laserShot_lr->object().hide();
        co_await seconds(0.05F);
        setBeamWidth(share);
        laserShot_lr->object().show();
        co_await seconds(0.05F);
    }
}

Routine EnemyFire_LaserShot::Fire_LaserReflect() {
    co_await seconds(NUM_beginningTime);
    while (!sunk()) {
        // RotateToTarget reads the rate every frame, so the gun turns fast for 0.1 seconds and
        // then slows without a restart of the tracking.
        NUM_homingSpeed = 3;
        startTracking();
        co_await seconds(0.1F);
        // The far legs of the line swing widely for the smallest turn.
        NUM_homingSpeed = 0.1F;
        co_await seconds(0.3F);
        start<&EnemyFire_LaserShot::LaserWarning_Reflect>();
        co_await seconds(NUM_WarningTime);
        ignite();
        start<&EnemyFire_LaserShot::LaserAttck_Reflect>();
        start<&EnemyFire_LaserShot::LineRender_SizeAni>();
        co_await seconds(0.5F);
        extinguish();
        co_await seconds(NUM_fireTime);
    }
}

Routine EnemyFire_LaserShot::LaserWarning_Reflect() {
    for (;;) {
        LaserLineShoot_Reflect();
        co_await nextFrame();
    }
}

void EnemyFire_LaserShot::LaserLineShoot_Reflect() {
    BouncingRay ray(*POS_firePosition, get<Line>(), object().position());
    while (!ray.spent()) {
        const auto hit = ray.cast(layerMask);
        ray.bounce(hit);
        // The leg up to the shield is drawn before the loop ends, so the line stops on the shield
        // and not short of it.
        if (hit && hit->collider->layer() == layers::FireShield) break;
    }
}

Routine EnemyFire_LaserShot::LaserAttck_Reflect() {
    OBJ_endEffect->show();
    for (;;) {
        BouncingRay ray(*POS_firePosition, *laserShot_lr, object().position());
        for (bool blocked = false; !blocked && !ray.spent();) {
            auto hit = ray.cast(Shot_layerMask);
            if (hit && planeInPlay()) {
                blocked = hit->collider->layer() == layers::FireShield;
                if (hit->collider->layer() == layers::Player) {
                    // The plane does not bend the beam. The same leg is cast again with the
                    // warning's mask, and that second hit decides where the beam turns.
                    hit = ray.cast(layerMask);
                    burnPlane();
                }
            }
            ray.bounce(hit);
            // Each leg that hits moves the glow, so it rests at the last hit of the path.
            if (hit) OBJ_endEffect->setPosition({hit->point, 0});
        }
        co_await nextFrame();
    }
}

Routine EnemyFire_LaserShot::LineRender_SizeAni() {
    for (bool full = true;; full = !full) {
        setBeamWidth(full ? 1 : 0.7F);
        co_await seconds(0.02F);
    }
}

void EnemyFire_LaserShot::LaserLineDeacive() {
    stop<&EnemyFire_LaserShot::LaserWarning>();
    stop<&EnemyFire_LaserShot::LaserWarning_Reflect>();
    get<Line>().points.clear();
}

void EnemyFire_LaserShot::ignite() {
    LaserLineDeacive();
    stopTracking();
    hasHurt_ = false;
    setBeamWidth(1);
    laserShot_lr->object().show();
    playSound();
    if (OBJ_fireEffect) OBJ_fireEffect->show();
}

void EnemyFire_LaserShot::extinguish() {
    stop<&EnemyFire_LaserShot::LaserAttack>();
    stop<&EnemyFire_LaserShot::LaserAttck_Reflect>();
    stop<&EnemyFire_LaserShot::LineRender_SizeAni>();
    laserShot_lr->object().hide();
    OBJ_endEffect->hide();
    if (OBJ_fireEffect) OBJ_fireEffect->hide();
}

void EnemyFire_LaserShot::setBeamWidth(float share) {
    laserShot_lr->startWidth = laserShot_lr->endWidth = LaserSize * share;
}

void EnemyFire_LaserShot::burnPlane() {
    Player& plane = flownPlane();
    if (plane.OK_shield) return;
    if (plane.OK_ItemShield) {
        // The item shield takes the hit without setting hasHurt_, so the same beam can still do
        // its damage in a later frame.
        plane.ShieldItemOff();
    } else if (!std::exchange(hasHurt_, true)) {
        plane.DamageCheck(AtkPow);
    }
}
