#pragma once

#include "engine/engine.h"

/// Plays an effect afresh at the place of another object.
inline void playEffectAt(Object& effect, const Object& place) {
    effect.setPosition(place.position());
    effect.reshow();
}
