#pragma once

#include "engine/engine.h"

/// An escort's repeating gun, with one or two barrels and a pool of its own.
class PlayerDronFire final : public Component {
public:
    Ref<AudioSource> AS;
    Template OBJ_bullet;
    float NUM_beginningTime = 1;
    float NUM_fireTime = 0.05F;
    Refs<Object> POS_firePosition;
    /// The gun turns towards the plane.
    bool OK_homing = false;
    float NUM_homingSpeed = 20;

    void DronFireStart();
    void DronFireStop() { cancelAllCalls(); }

private:
    void onStart() override;
    void Fire();
    void Fire2();
    Object& GetPooledObject();
    Routine PlayerGuide();
    void RotateToTarget();

    Refs<Object> pooledBullets;
    Ref<Object> Target;
};
