#pragma once

#include "world/guns/enemy_gun.h"

/// A gun that shows where each burst will go before it fires. The reflecting kind draws on its own object's Line.
class EnemyFire_LaserLine final : public BurstGun {
public:
    enum class LaserLineType { LaserLine, LaserLineReflect };

    /// Fires the missile of kind `NUM_BulletType`.
    bool OK_Missile = false;
    LaserLineType lineType = LaserLineType::LaserLine;
    LayerMask layerMask;
    /// The straight kind's guide: a trail with a BulletLaserLine.
    Ref<Object> OBJ_LaserLine;

    void ShotOff() override;

private:
    void openFire() override { start<&EnemyFire_LaserLine::Fire>(); }
    bool reflects() const { return lineType == LaserLineType::LaserLineReflect; }

    Routine Fire();
    Routine warn();
    void hideGuide();
    void LaserLineShoot();
    Routine LaserWarning_Reflect();
    void LaserLineShoot_Reflect();
};
