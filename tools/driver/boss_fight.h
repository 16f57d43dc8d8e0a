#pragma once

#include "bosses/boss.h"
#include "driver/game.h"

namespace driver {

/// "boss07" for 7.
std::string stageBossName(int number);

/// Flies a stage whose level holds nothing but one boss, and returns as the boss is launched.
Boss& meetBoss(Game& game, std::string_view name, int stage, int difficulty = 0);

/// Destroys layer after layer of armour until the boss is open.
void stripArmour(Game& game, Boss& boss);

}  // namespace driver
