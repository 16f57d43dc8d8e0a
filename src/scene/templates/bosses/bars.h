#pragma once

#include "engine/engine.h"

class EnemyBossRaid_01;

namespace bosses {

/// A boss's hit-point bar, hidden, which stays at the top of the screen.
Slider& addScreenBar(Object& boss);

/// The raid's three bars, one over the other, and their count. They take the place of the boss's own bar.
void addPhaseBars(EnemyBossRaid_01& boss);

}  // namespace bosses
