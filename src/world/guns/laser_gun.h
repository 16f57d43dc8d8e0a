#pragma once

#include "world/guns/enemy_gun.h"

/// A gun that aims, shows a warning on its own object's Line, and then holds a beam that hurts the plane once.
/// `NUM_fireTime` is its rest after each beam.
class EnemyFire_LaserShot final : public EnemyGun {
public:
    enum class LaserLineType { LaserShot, LaserShotReflect };

    EnemyFire_LaserShot() { NUM_homingSpeed = 3; }

    LaserLineType AttackType = LaserLineType::LaserShot;
    /// What the warning's rays meet, and what the beam's do.
    LayerMask layerMask, Shot_layerMask;
    /// The beam, on an object of its own.
    Ref<Line> laserShot_lr;
    /// The glow where the beam ends.
    Ref<Object> OBJ_endEffect;
    /// How long the straight beam lasts.
    float NUM_duration = 0.5F;
    float LaserSize = 1;
    float AtkPow = 2;

    void ShotOff() override;

private:
    void openFire() override;
    void EnemyAtkSetting() override;

    Routine Fire_Laser();
    Routine LaserWarning();
    Routine LaserAttack();
    Routine flickerOut();

    Routine Fire_LaserReflect();
    Routine LaserWarning_Reflect();
    void LaserLineShoot_Reflect();
    Routine LaserAttck_Reflect();
    Routine LineRender_SizeAni();

    void LaserLineDeacive();
    void ignite();
    void extinguish();
    void setBeamWidth(float share);
    void burnPlane();

    float NUM_WarningTime = 1;
    bool hasHurt_ = false;
};
