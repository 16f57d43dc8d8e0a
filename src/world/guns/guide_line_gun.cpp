/*
 * Warns of a burst with a guide line, then fires it, and repeats until the gun has sunk. Fire
 * waits for warn before the first shot of each burst, and warn aims, draws the guide, holds it and
 * hides it again. The straight guide is an object sent once toward a wall; the reflecting one is
 * redrawn every frame by a routine that hideGuide must stop.
 */
#include "world/guns/guide_line_gun.h"

#include "world/guns/bouncing_ray.h"
#include "world/handouts.h"
#include "world/layers.h"
#include "world/projectiles/munitions.h"

void EnemyFire_LaserLine::ShotOff() {
    stop<&EnemyFire_LaserLine::Fire>();
    hideGuide();
}

Routine EnemyFire_LaserLine::Fire() {
    co_await seconds(NUM_beginningTime);
    while (!sunk()) {
        // A count of 0 means that the last burst is complete, or that none has begun.
        if (NUM_bulletCount == 0) co_await warn();
        // paced comes first because the projectile takes its velocity from its speed as shoot
        // shows it.
        shoot(paced(OK_Missile ? freeMissile(NUM_BulletType) : GetPooledObject()), POS_firePosition->rotation());
        if (burstEnded()) {
            co_await seconds(SemiAutoShotTime);
            if (reflects()) co_await nextFrame();
        }
        co_await seconds(NUM_fireTime);
    }
}

Routine EnemyFire_LaserLine::warn() {
    startTracking();
    co_await seconds(1);
    if (reflects()) {
        start<&EnemyFire_LaserLine::LaserWarning_Reflect>();
        stopTracking();
        co_await seconds(1.3F);
    } else {
        LaserLineShoot();
        co_await seconds(0.8F);
    }
    hideGuide();
}

void EnemyFire_LaserLine::hideGuide() {
    if (reflects()) {
        stop<&EnemyFire_LaserLine::LaserWarning_Reflect>();
        get<Line>().points.clear();
    } else {
        OBJ_LaserLine->hide();
    }
}

// Unless the ray meets a Wall within 20 units, no guide appears and tracking goes on through the
// hold.
void EnemyFire_LaserLine::LaserLineShoot() {
    const Vec3 muzzle = POS_firePosition->position();
    const auto hit = raycast(muzzle, normalized(Vec2{POS_firePosition->up()}), 20, layerMask);
    if (!hit || hit->collider->tag() != tags::Wall) return;
    OBJ_LaserLine->setPosition(muzzle);
    OBJ_LaserLine->show();
    // The head only eases toward its goal, so the goal lies beyond the wall.
    OBJ_LaserLine->get<BulletLaserLine>().EndPosition = {hit->point * 1.2F, 0};
    stopTracking();
}

Routine EnemyFire_LaserLine::LaserWarning_Reflect() {
    for (;;) {
        LaserLineShoot_Reflect();
        co_await nextFrame();
    }
}

void EnemyFire_LaserLine::LaserLineShoot_Reflect() {
    BouncingRay ray(*POS_firePosition, get<Line>(), object().position());
    while (!ray.spent()) ray.bounce(ray.cast(layerMask));
}
