#pragma once

#include "scene/kit/widget.h"

namespace kit {

inline constexpr Vec2 buttonSize{440, 150};

/// Child 0 is the caption.
Widget button(Object& parent, std::string name, Vec2 at, Vec2 size = buttonSize, ButtonStyle style = Primary);
/// Child 0 is the caption, child 1 the icon on its left.
Widget button(Object& parent, std::string name, Vec2 at, Vec2 size, ButtonStyle style, Picture picture);
/// Child 0 is the caption, child 1 the price Label (its child 0 the currency): under the caption, or beside it on a
/// long button.
Widget priceButton(Object& parent, std::string name, Vec2 at, Vec2 size, ButtonStyle style, Picture currency);
/// A price that the rules dim loses its outline, in which it would drown.
Widget dimmable(Widget price);
/// Keeps a plate dark under a white price, and pale under one that the rules have darkened because it cannot be paid.
void backPrice(Object& plate, const Label& price, const ButtonStyle& style);
/// A button that shows only an icon, which is child 0.
Widget iconButton(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size = {140, 140},
                  ButtonStyle style = Secondary);
/// The red cross, named "Close".
Widget closeButton(Object& parent, Vec2 at);
/// A menu entrance. Child 0 is the icon, child 1 the caption under it, child 2 a hidden badge().
Widget menuButton(Object& parent, std::string name, Picture picture, Vec2 at, float side = 190);

/// Child 0 is the highlight, shown when `chosen`; child 1 is the caption.
Widget tab(Object& parent, std::string name, Vec2 at, Vec2 size, bool chosen = false);
/// A switch, 200 x 100. Child 0 is its "off" look; child 1 is the hidden "on" look, which covers it when shown.
Widget toggle(Object& parent, std::string name, Vec2 at);
/// Child 0 is the hidden tick.
Widget checkbox(Object& parent, std::string name, Vec2 at, float side = 100);

/// A hidden red dot on the parent's top right corner. No children.
Widget badge(Object& parent);
/// The same with a number on it, which is child 0.
Widget countBadge(Object& parent);

}  // namespace kit
