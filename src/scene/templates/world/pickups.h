#pragma once

#include "engine/engine.h"

Template coinTemplate(bool large);
/// A supply item, hidden until it is dropped.
Object& addItem(Object& parent, Picture art, Layer layer);
/// A heal zone that drifts down the screen from where it is shown.
Template healZone(float speed);
