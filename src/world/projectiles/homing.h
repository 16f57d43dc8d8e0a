#pragma once

#include "engine/engine.h"

/// Steers an object with a Body toward a target. Its speeds are negative, which carries the object along its up axis.
/// An object at a z angle of exactly 0 never turns.
class Homer : public Component {
public:
    float NUM_speed = 0;
    /// The share of the remaining arc that it turns in a second.
    float NUM_homingSpeed = 5;
    /// It gives up steering this near to the plane, so that it can be dodged.
    float GuideOffDistance = 3;

protected:
    void fly(float speed);
    void RotateToTarget();
    /// Flies straight at `NUM_speed` until stopped.
    Routine EMove();
    /// Flies at `editSpeed` and steers, until it is near the target or play is interrupted.
    Routine chase();
    virtual void steer() { RotateToTarget(); }

    Ref<Object> Target;
    float editSpeed = 0;
};
