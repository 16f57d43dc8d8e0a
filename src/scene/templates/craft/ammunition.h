#pragma once

#include "engine/engine.h"

namespace craft {

/// Makes `self` a shot that hurts by the run's attack. Its collider covers the picture's bright head.
void shot(Object& self, Picture picture, float speed);

Template mainShot(int plane);
Template powerShot(int plane);
Template droneMissile(int drone);
/// What the plane's ultimate releases.
Template ultimate(int plane);

}  // namespace craft
