/*
 * Main fire, power fire and drone missiles are routines that walk through a pattern and launch
 * pooled objects. Power fire replaces main fire, and its delayed stop goes through MainShotStart
 * to bring main fire back; the missiles run beside either. OK_PowerupShot and OK_SkillFire record
 * who holds the guns, and the start and stop methods read them to decide what to resume, so the
 * order in which they are set matters.
 */
#include "player/weapons/plane_weapons.h"

#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "player/planes.h"
#include "world/heading.h"
#include "world/layers.h"
#include "world/pool.h"

Object& PlaneWeapons::take(Refs<Object>& pool, Ammunition kind) {
    return takePooled(pool, OBJ_pooledBullet[kind], *GM->OBJ_TempBulletGroup);
}

void PlaneWeapons::recallShots() {
    for (const Refs<Object>* pool : {&pooledBullets, &pooledBullets_Pow, &pooledBullets_Skill, pooledMissile}) {
        // Only pooledMissile can be null here; the other entries are addresses of members.
        if (!pool) continue;
        for (Object* shot : *pool) shot->hide();
    }
}

void PlaneWeapons::MainShotStart() {
    GM->OBJ_GameplayUI_Item->child(HudItemChild::Skill).show();
    GM->AS_playerShot->setClip(shotSound);
    GM->AS_playerShot->setVolume(quietFire);
    // Stopping first makes the missile routine start over with the current drone and the current
    // interval.
    MissileShotStop();
    MissileShotStart();
    OK_SkillFire = running<&PlaneWeapons::timedUltimate>();
    // The ultimates that stand in for main fire start it again themselves.
    if (OK_SkillFire && GM->NUM_currentPlayer != planes::Phoenix) return;
    restart<&PlaneWeapons::mainFire>();
    OBJ_fireEffect[PowerFlash]->hide();
}

void PlaneWeapons::MainShotStop() {
    OBJ_fireEffect[MainFlash]->hide();
    restGunMount();
    stop<&PlaneWeapons::mainFire>();
}

void PlaneWeapons::MissileShotStart() {
    if (const MissilePattern* pattern = missilesOf(GM->NUM_currentDrone)) start<&PlaneWeapons::missileFire>(*pattern);
}

void PlaneWeapons::PowerupShotStart() {
    // This must be set before UltimateShotStop, which otherwise would restart main fire and fade
    // the screen effect.
    OK_PowerupShot = true;
    if (OK_SkillFire && GM->NUM_currentPlayer != planes::Phoenix) UltimateShotStop();
    GM->AS_playerShot->setVolume(loudFire);
    GM->AS_respwan->play();
    MainShotStop();
    // Without the cancel, a second pick-up 3 seconds after the first would still end at 5 seconds
    // instead of 8.
    cancelCall<&PlaneWeapons::PowerupShotStop>();
    callAfter<&PlaneWeapons::PowerupShotStop>(5);
    OBJ_fireEffect[PowerFlash]->show();
    GM->OBJ_GameplayUI_Item->child(HudItemChild::Skill).hide();
    restart<&PlaneWeapons::powerFire>();
    showScreenEffect();
}

void PlaneWeapons::PowerupShotStop() {
    OK_PowerupShot = false;
    stop<&PlaneWeapons::powerFire>();
    MainShotStart();
    // MainShotStart has just refreshed OK_SkillFire. An ultimate still running keeps the screen
    // effect, and its own stop fades it later.
    if (!OK_SkillFire) restart<&PlaneWeapons::ScreenEffect_End>();
}

void PlaneWeapons::PlayerShotStop() {
    MainShotStop();
    MissileShotStop();
    stop<&PlaneWeapons::powerFire>();
    stop<&PlaneWeapons::timedUltimate>();
    OK_PowerupShot = OK_SkillFire = false;
    OBJ_fireEffect[PowerFlash]->hide();
    hideScreenEffect();
    cancelAllCalls();
}

void PlaneWeapons::restGunMount() {
    // The bob loops forever, so it is killed before the reset, or it would move the mount away
    // again.
    tween::kill(*gunMount);
    gunMount->setLocalPosition({0, 0, 0});
}

Routine PlaneWeapons::mainFire() {
    return fireVolleys(mainFireOf(GM->NUM_currentPlayer), &PlaneWeapons::GetPooledBullet);
}

Routine PlaneWeapons::powerFire() {
    return fireVolleys(powerFireOf(GM->NUM_currentPlayer), &PlaneWeapons::GetPooledBullet_Pow);
}

Routine PlaneWeapons::fireVolleys(const FirePattern& pattern, Object& (PlaneWeapons::*nextBullet)()) {
    restGunMount();
    co_await seconds(NUM_fireTime);
    OBJ_fireEffect[MainFlash]->show();
    if (pattern.bobDepth > 0) {
        tween::localMoveY(*gunMount, -pattern.bobDepth, pattern.bobTime)
            .ease(Ease::Linear)
            .loops(Tween::forever, Loop::Yoyo);
    }
    while (true) {
        for (const Volley& volley : pattern.volleys) {
            if (volley.pulse > 0) Vibration::CreateOneShot(10, volley.pulse);
            for (const Shot& shot : volley.shots) {
                const Object& point = *POS_firePosition[shot.point];
                // Shots without a range have both headings at 0, so the comparison fails and the
                // point's own rotation is used.
                const bool scatters = shot.leastHeading < shot.mostHeading;
                // The shift is along the world's x axis, whatever way the point is turned.
                launch((this->*nextBullet)(), point.position() + Vec3{shot.shift, 0, 0},
                       scatters ? euler(0, 0, randomFloat(shot.leastHeading, shot.mostHeading)) : point.rotation());
            }
            GM->AS_playerShot->play();
            // With an interval of 0.05 seconds, a volley wait of 0.7 gives 0.035 seconds.
            co_await seconds(NUM_fireTime * volley.wait);
        }
        if (pattern.extraFrame) co_await nextFrame();
    }
}

Routine PlaneWeapons::missileFire(const MissilePattern& pattern) {
    // Computed once, so a change to edit_fireMissileTime takes effect when the routine is next
    // started. With 0.25, an interval of 2 seconds becomes 1.5.
    const float interval = pattern.interval * (1 - edit_fireMissileTime);
    co_await seconds(0.5F);
    while (true) {
        for (const Salvo& salvo : pattern.salvos) {
            fireSalvo(pattern, salvo);
            // A wait given in the salvo is fixed; only the drone's interval is shortened.
            co_await seconds(salvo.wait > 0 ? salvo.wait : interval);
        }
        co_await nextFrame();
    }
}

void PlaneWeapons::fireSalvo(const MissilePattern& pattern, const Salvo& salvo) {
    if (pattern.homing || pattern.launch == Launch::Aimed) GM->OBJ_EnemiesTarget = findByTag(tags::Enemy);
    // An aimed salvo needs someone to aim at. Homing missiles still leave, and with no one to chase go straight back to
    // the pool.
    if (pattern.launch == Launch::Aimed && GM->OBJ_EnemiesTarget.empty()) return;
    for (const int index : salvo.points) {
        const Object& point = *POS_missilePosition[index];
        Object& missile = GetPooledMissile();
        Quat rotation = point.rotation();
        switch (pattern.launch) {
            case Launch::PointRotation: break;
            // The missile keeps whatever rotation it had when it came from the pool.
            case Launch::Unchanged: rotation = missile.rotation(); break;
            case Launch::ScreenAxis: rotation = screenTurn(rotation); break;
            // Keeps only the z part and sets w to 1 before normalizing, which drops any tilt about
            // x and y. The angle is not kept exactly: a pure 60 degree turn has z = 0.5 and comes
            // out at about 53 degrees.
            case Launch::Flattened: rotation = glm::normalize(Quat{1, 0, 0, rotation.z}); break;
            // The whole salvo aims at the first enemy in the list, each missile from its own
            // point.
            case Launch::Aimed: rotation = steeringGoal(point, GM->OBJ_EnemiesTarget.front()->position()); break;
        }
        launch(missile, point.position(), rotation);
    }
    if (GM->NUM_sfx == 0) missileSound->play();
}
