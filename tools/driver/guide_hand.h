#pragma once

#include "driver/game.h"

/// Playing as a new player does, who trusts the tutorial's hand.
namespace driver {

/// Waits for the hand to show and come to rest, taps where it points, and returns the name of the button there.
std::string tapWherePointed(Game& game);

/// Wins the run that has just been started, in an empty sky, and waits for its result. The bonus-coin offer is
/// declined.
void winAtOnce(Game& game);

/// Saves a player who has won every stage up to this one, once, and has taken the free levels.
void saveNewPlayer(Game& game, int stagesCleared);

}  // namespace driver
