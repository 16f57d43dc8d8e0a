/*
 * UltimateShotStart splits the ultimates in two. Some planes launch their objects from a one-off
 * routine and leave main fire alone. The others run timedUltimate until a delayed
 * UltimateShotStop, with OK_SkillFire set meanwhile; of these, only Phoenix keeps its main fire
 * going. UltimateShotStop undoes the changes to attack, shield, sound and screen, unless power
 * fire has taken over the guns.
 */
#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "player/planes.h"
#include "player/weapons/plane_weapons.h"
#include "world/heading.h"
#include "world/layers.h"
#include "world/pool.h"

namespace {

void pulse() { Vibration::CreateOneShot(10, 50); }
void doublePulse() { Vibration::CreateWaveform({0, 5, 50, 10}, -1); }

Vec3 noLowerThan(Vec3 position, float y) { return {position.x, std::max(position.y, y), position.z}; }

}  // namespace

void PlaneWeapons::UltimateShotStart() {
    const int plane = GM->NUM_currentPlayer;
    if (GM->NUM_sfx == 0) ultimateSound->play();
    ultimateFlare->reshow();
    switch (plane) {
        case planes::Mistral:
        case planes::Bastion:
        case planes::Zenith: return start<&PlaneWeapons::UltimateShot08>();
        case planes::Mantis: return start<&PlaneWeapons::UltimateShot03>();
        // UltimateShot04 fades this effect itself, as no delayed stop is set for it.
        case planes::Arbalest: showScreenEffect(); return start<&PlaneWeapons::UltimateShot04>();
        default: break;
    }

    // A quick refill can be ready before the last ultimate is over.
    if (OK_SkillFire) UltimateShotStop();
    // Set after the stop above, which clears the flag.
    OK_SkillFire = true;
    const bool strong = grade() >= planes::strongUltimateGrade;
    if (plane == planes::Phoenix) {
        callAfter<&PlaneWeapons::UltimateShotStop>(strong ? 5.2F : 4);
    } else {
        stop<&PlaneWeapons::mainFire>();
        OBJ_fireEffect[PowerFlash]->show();
        callAfter<&PlaneWeapons::UltimateShotStop>(5);
    }
    if (plane == planes::Nocturne) {
        OBJ_fireEffect[MainFlash]->hide();
        // An earlier ultimate has been stopped by now, so this is the full attack. Otherwise a cut
        // to 0.75 would compound: 100 would become 75, then 56.25, and only 75 would be restored.
        baseAtk = GM->NUM_playerAtk;
        GM->NUM_playerAtk *= strong ? 0.825F : 0.75F;
    }
    start<&PlaneWeapons::timedUltimate>();
    showScreenEffect();
}

void PlaneWeapons::UltimateShotStop() {
    const int plane = GM->NUM_currentPlayer;
    // The stop can come early, and a timer left pending would cut the next ultimate short.
    cancelCall<&PlaneWeapons::UltimateShotStop>();
    stop<&PlaneWeapons::timedUltimate>();
    OK_SkillFire = false;
    // baseAtk starts at 0 and is filled in by UltimateShotStart, so this method must run only
    // after an ultimate has begun. Callers check OK_SkillFire first.
    if (plane == planes::Nocturne) GM->NUM_playerAtk = baseAtk;
    if (planes::hasUltimateShield(plane)) lowerUltimateShield();
    // Power fire is using the volume, the flash and the screen effect, and PowerupShotStop will
    // hand over to main fire.
    if (OK_PowerupShot) return;

    GM->AS_playerShot->setVolume(quietFire);
    if (plane != planes::Phoenix) restart<&PlaneWeapons::mainFire>();
    OBJ_fireEffect[PowerFlash]->hide();
    restart<&PlaneWeapons::ScreenEffect_End>();
}

void PlaneWeapons::raiseUltimateShield() {
    if (grade() < planes::ultimatePerkGrade) return;
    OK_shield = true;
    GM->Eff_shieldOn->show();
}

void PlaneWeapons::lowerUltimateShield() {
    if (grade() < planes::ultimatePerkGrade) return;
    OK_shield = false;
    // The item shield shares the effect, so it stays visible while that one is up.
    if (OK_ItemShield) return;
    GM->Eff_shieldOn->hide();
    GM->Eff_shieldOff->reshow();
}

Routine PlaneWeapons::timedUltimate() {
    GM->AS_respwan->play();
    // This is no coroutine itself but returns the plane's own, so stopping or testing
    // timedUltimate covers all three.
    if (GM->NUM_currentPlayer == planes::Phoenix) return UltimateShot07();
    return GM->NUM_currentPlayer == planes::Nocturne ? UltimateShot05() : UltimateShot();
}

Routine PlaneWeapons::barrage(float interval) {
    GM->AS_playerShot->setVolume(loudFire);
    // The loop has no end of its own and runs until timedUltimate is stopped.
    while (true) {
        pulse();
        for (const Object* point : POS_fireSkillPosition) launch(GetPooledBullet_Skill(), *point);
        GM->AS_playerShot->play();
        co_await seconds(interval);
        co_await nextFrame();
    }
}

Routine PlaneWeapons::UltimateShot() {
    raiseUltimateShield();
    return barrage(NUM_fireTime);
}

Routine PlaneWeapons::UltimateShot03() {
    co_await seconds(0.1F);
    doublePulse();
    GM->AS_playerSkillFire->play();
    for (const Object* point : POS_fireSkillPosition) launch(GetPooledBullet_Skill(), *point);
}

Routine PlaneWeapons::UltimateShot04() {
    static constexpr int outsideIn[] = {0, 5, 1, 4, 2, 3};
    // Six missiles a salvo make 24 for a strong plane and 18 otherwise.
    const int salvos = grade() >= planes::strongUltimateGrade ? 4 : 3;
    for (int salvo = 0; salvo < salvos; ++salvo) {
        for (const int index : outsideIn) {
            pulse();
            // Refreshed before every launch, because each missile picks its target from this list
            // as it is enabled. Enemies are listed only when no Saw is found.
            GM->OBJ_EnemiesTarget = findByTag(tags::Saw);
            if (GM->OBJ_EnemiesTarget.empty()) GM->OBJ_EnemiesTarget = findByTag(tags::Enemy);
            const Object& point = *POS_fireSkillPosition[index];
            // Near the bottom edge the missile still starts at a height of at least -7.5.
            launch(GetPooledBullet_Skill(), noLowerThan(point.position(), -7.5F), point.rotation());
            GM->AS_playerSkillFire->play();
            co_await seconds(0.1F);
        }
        co_await nextFrame();
    }
    // While power fire runs, the screen effect is left for it to end.
    if (!OK_PowerupShot) restart<&PlaneWeapons::ScreenEffect_End>();
}

Routine PlaneWeapons::UltimateShot05() { return barrage(0.1F); }

Routine PlaneWeapons::UltimateShot07() {
    // Ranges of x for successive birds: left, right, then middle. They rise from y = -8 wherever
    // the plane is.
    static constexpr Vec2 bands[] = {{-4, -0.5F}, {0.5F, 4}, {-1.5F, 1.5F}};
    raiseUltimateShield();
    while (!GM->OK_stageClear) {
        for (const Vec2 band : bands) {
            pulse();
            Object& bird = GetPooledBullet_Skill();
            launch(bird, {randomFloat(band.x, band.y), -8, 0}, bird.rotation());
            co_await seconds(0.2F);
        }
        co_await nextFrame();
    }
}

Routine PlaneWeapons::UltimateShot08() {
    co_await seconds(0.1F);
    GM->AS_respwan->play();
    doublePulse();
    const Object& point = *POS_fireSkillPosition[0];
    launch(GetPooledBullet_Skill(), noLowerThan(point.position(), -5), screenTurn(point.rotation()));
}
