#pragma once

#include "engine/engine.h"

/// Sets the velocity of the object's Body along its up axis; a negative speed goes the other way.
void flyAlongUp(Object& object, float speed);

/// The part of a rotation that turns about the screen's normal.
Quat screenTurn(Quat rotation);
/// The rotation whose up axis points from one place at another.
Quat aimedAt(Vec3 from, Vec3 to);
/// One step of a turret's turn toward `target`, at `rate` shares of the remaining arc a second.
void trackToward(Object& turret, Vec3 target, float rate);

/// The rotation that steering makes for: the up axis on `target`. An object at a z angle of exactly 0 stays unturned.
Quat steeringGoal(const Object& object, Vec3 target);
/// One step of steering, at `rate` shares of the remaining arc a second.
void steerToward(Object& object, Vec3 target, float rate);

/// The same point, moved sideways if need be into the middle nine tenths of the screen.
Vec3 withinScreenWidth(Vec3 point);
