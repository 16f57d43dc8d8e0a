#pragma once

#include "player/plane_hull.h"
#include "player/weapons/fire_patterns.h"

/// The plane's main fire, power fire, ultimate and drone missiles, and the pools they draw on. No kind of fire ever
/// runs twice at once.
class PlaneWeapons : public PlaneHull {
public:
    enum Ammunition { MainBullet, SkillObject, DroneMissile, PowerBullet };
    enum FireEffect { MainFlash, PowerFlash };

    /// Seconds between volleys.
    float NUM_fireTime = 0.05F;
    /// The fraction by which the drone's interval is shortened.
    float edit_fireMissileTime = 0;
    /// An ultimate with a timed end is running.
    bool OK_SkillFire = false;
    bool OK_PowerupShot = false;

    Refs<Object> POS_firePosition;
    Refs<Object> POS_missilePosition;
    Refs<Object> POS_fireSkillPosition;
    /// Carries the fire points, and recoils in the patterns that bob.
    Ref<Object> gunMount;
    Refs<Object> OBJ_fireEffect;
    std::array<Template, 4> OBJ_pooledBullet;
    std::string shotSound;
    Ref<AudioSource> ultimateSound;
    Ref<AudioSource> missileSound;
    Ref<Object> ultimateFlare;

    Refs<Object> pooledBullets;
    Refs<Object> pooledBullets_Pow;
    Refs<Object> pooledBullets_Skill;
    /// The drone's own pool, once one has been shown.
    Refs<Object>* pooledMissile = nullptr;

    void MainShotStart();
    /// Five seconds of power fire, counted from the latest pick-up.
    void PowerupShotStart();
    void UltimateShotStart();
    /// Stops all fire and cancels every delayed call of the plane.
    void PlayerShotStop();
    /// Puts every shot in flight back into its pool.
    void recallShots();

private:
    // plane_weapons.cpp
    Object& take(Refs<Object>& pool, Ammunition kind);
    Object& GetPooledBullet() { return take(pooledBullets, MainBullet); }
    Object& GetPooledBullet_Pow() { return take(pooledBullets_Pow, PowerBullet); }
    Object& GetPooledMissile() { return take(*pooledMissile, DroneMissile); }
    Object& GetPooledBullet_Skill() { return take(pooledBullets_Skill, SkillObject); }
    void MainShotStop();
    void MissileShotStart();
    void MissileShotStop() { stop<&PlaneWeapons::missileFire>(); }
    void PowerupShotStop();
    void restGunMount();
    Routine mainFire();
    Routine powerFire();
    Routine fireVolleys(const FirePattern& pattern, Object& (PlaneWeapons::*nextBullet)());
    Routine missileFire(const MissilePattern& pattern);
    void fireSalvo(const MissilePattern& pattern, const Salvo& salvo);

    // ultimates.cpp
    void UltimateShotStop();
    Routine timedUltimate();
    Routine UltimateShot();
    Routine UltimateShot03();
    Routine UltimateShot04();
    Routine UltimateShot05();
    Routine UltimateShot07();
    Routine UltimateShot08();
    Routine barrage(float interval);
    void raiseUltimateShield();
    void lowerUltimateShield();

    // screen_effect.cpp
    void showScreenEffect();
    void hideScreenEffect();
    Routine ScreenEffect_Start();
    Routine ScreenEffect_End();

    static constexpr float quietFire = 0.3F;
    static constexpr float loudFire = 0.6F;

    /// The attack from before an ultimate that trades it for numbers.
    float baseAtk = 0;
};
