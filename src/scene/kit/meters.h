#pragma once

#include "scene/kit/widget.h"

namespace kit {

/// A bar that shows the Slider on the object itself. Child 0 is the fill.
Widget gauge(Object& parent, std::string name, Vec2 at, Vec2 size, Skin fill = GreenFill);
/// The same with a Label across it, which is child 1.
Widget labelledGauge(Object& parent, std::string name, Vec2 at, Vec2 size, Skin fill = GreenFill);
/// Darkens the middle of a gauge's fill, for white figures that stand on it.
Widget backFigures(Object& gauge, float width = 250);
/// A Slider that the player drags. Child 0 is the track, child 1 the knob.
Widget slider(Object& parent, std::string name, Vec2 at, float width);

/// An icon and a number that together fill the rectangle. The Label is on the object itself; child 0 is the icon.
Widget amount(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size = {260, 80});
/// A currency pill. Child 0 is the Label, child 1 the icon.
Widget counter(Object& parent, std::string name, Picture picture, Vec2 at, float width = 340);
/// Gives a counter its green "+", named "Buy", as child 2, and returns that.
Widget buyButton(Object& counter);

}  // namespace kit
