#pragma once

#include "engine/engine.h"

// The few kinds of light and fire that all of our craft's effects are put together from. Sizes are in world units.

namespace craft {

inline constexpr Color fireLight = Color::hex(0xFFB050);

/// One picture that swells from one width to another as it fades.
Emission swell(Picture picture, Color color, float from, float to, float life, float delay = 0);
inline Emission shockwave(Color color, float width, float life, float delay = 0) {
    return swell("effects/ring", color, width / 10, width, life, delay);
}
/// Sparks that fly about `reach` far.
Emission sparks(Color color, int number, float reach, float delay = 0);
/// Fireballs `size` wide that break out over an ellipse within `duration` seconds.
Emission fireballs(int number, float size, Vec2 area, float duration, float delay = 0);
/// An endless stream that falls behind whatever flies up the screen.
Emission wake(Picture picture, Color color, int number, float size, float length, Vec2 area = {0, 0});

void emit(Object& object, int order, std::initializer_list<Emission> emissions);
/// An effect that waits hidden, plays whenever it is shown, and hides itself after `lifetime` seconds.
Template burst(float lifetime, std::vector<Emission> emissions);

/// A picture that turns once in `period` seconds, clockwise when that is negative.
Sprite& addSpinner(Object& parent, Picture picture, float width, float period, int order);

Template hitSpark(Color color, float size);
Template fieryHit(Color color, float size);

}  // namespace craft
