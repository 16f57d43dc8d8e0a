#pragma once

#include "scene/kit/widget.h"

namespace kit {

// All of these run in real time, so they go on during a pause, and start again whenever they are shown.

/// Turns the object clockwise for ever; a negative period turns it the other way.
Widget spin(Object& object, float period);
/// Makes it swell and shrink.
Widget pulse(Object& object, float amount = 0.06F, float period = 1.1F);
/// Makes it float up and down without changing its position.
Widget bob(Object& object, float height = 12, float period = 2.2F);
/// Makes it fade to `dimmest` and back.
Widget blink(Object& object, float dimmest = 0.35F, float period = 1.2F);
/// Makes it spring up from nothing whenever it is shown.
Widget popIn(Object& object, float delay = 0);

/// A soft round light.
Widget glow(Object& parent, Vec2 at, float side, Color color = colors::cyan.withAlpha(0.6F));
/// Slowly turning rays, to stand behind a prize.
Widget rays(Object& parent, Vec2 at, float side, Color color = colors::gold);
/// Stars that come and go within an ellipse of these half axes.
Widget twinkles(Object& parent, Vec2 at, Vec2 area, int count = 10);
/// A hidden flash, ring and shower of sparks that plays once whenever it is shown.
Widget burst(Object& parent, std::string name, Vec2 at, float radius, Color color = colors::gold);

}  // namespace kit
