#pragma once

#include "engine/engine.h"

// What bosses call in to help them. None of it is counted among the stage's enemies.
namespace bosses {

/// The height at which strikes and bombs are placed.
inline constexpr float topEdge = 12;

/// A bomb that drifts down from above the top edge.
void fallingBomb(Object& self);

/// An enemy of the bestiary that flies down the screen from `drop` units below where it is placed.
Template escort(std::string_view type, float drop);

/// A copy for a boss that makes them without end: it plays on the play plane and then removes itself.
Template disposable(Template what);

/// Makes `mouth` warn and then breathe fire whenever it is shown.
Object& addFlameBreath(Object& mouth);

}  // namespace bosses
