#pragma once

#include "driver/game.h"
#include "driver/monkey/dice.h"

namespace driver {

/// Writes one of the prepared saves, with empty or full pockets, and chooses the edition and the day.
void prepareLife(Game& game, Dice& dice);

/// What can happen to a save outside the game.
enum class Damage {
    Removed,  ///< Entries are gone: values, their checks, or both
    Altered,  ///< Entries hold something else, also of another type
    Wild      ///< Values pass their checks but are none that the game would write, as after restoring a foreign copy
};

/// Does that to one in `rarity` of the entries, while the game is not running.
void damageSave(Game& game, Damage damage, int rarity, Dice& dice);

}  // namespace driver
