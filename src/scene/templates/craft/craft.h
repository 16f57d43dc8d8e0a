#pragma once

#include "engine/engine.h"

/// A hovering show model for the canvas, 720 wide.
Object& addPlaneModel(Object& parent, int plane);
/// A pair of drones that flanks a plane model at the same place.
Object& addDroneModel(Object& parent, int drone);
