#pragma once

#include "engine/engine.h"

namespace craft {

/// Both are added hidden; the stage start shows the ones that fly.
Object& addPlane(Object& parent, int plane);
Object& addDrone(Object& parent, int drone);

inline Picture planePicture(int plane) { return formatText("planes/plane{0}", plane + 1); }
inline Picture dronePicture(int drone) { return formatText("drones/drone{0}", drone + 1); }

}  // namespace craft
