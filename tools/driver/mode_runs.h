#pragma once

#include "driver/game.h"

/// The taps that every mode's run has in common.
namespace driver {

/// From the lobby, over the map, into a mode: "Raid", "Challenge", "SpecialMission", "WeeklyBoss" or "Endless".
Game& openMode(Game& game, std::string_view mode);
/// Fills both slots of the open screen. Craft count from 0.
void pickCraft(Game& game, int plane, int drone);
/// Presses a start button and the buff pop-up's, and returns when the plane is in the player's hands.
void takeOff(Game& game, std::string_view button = "Launch");
/// These end the run, and return as the menus come back.
void clearRun(Game& game);
void giveUpRun(Game& game);
void awaitMenus(Game& game, float limit = 30);
/// Waits for a result to give the back button back.
void awaitResult(Game& game);

}  // namespace driver
