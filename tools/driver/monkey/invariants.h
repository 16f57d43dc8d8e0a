#pragma once

#include "driver/game.h"

#include <map>
#include <string>

/// What must hold whatever the player does. The checks throw a Failure that says what does not.
namespace driver {

/// From the start of a run until its result.
bool inRun();
/// A cloud load has saved another game, which the screen shows only once it has reloaded the scene a moment later.
bool cloudReloadPending();
/// The lobby is on the screen with nothing over it.
bool atLobby(const Game& game);

/// The lowest that each saved balance may go: zero, or lower where a damaged save already put it.
using BalanceFloors = std::map<std::string, int, std::less<>>;
BalanceFloors balanceFloors(const Game& game);
/// No balance is negative, in the game or in the save, unless the save began so; nor does it then fall further.
void checkBalances(const Game& game, const BalanceFloors& floors = {});
/// Time runs at its usual rate in a menu. It waits a moment for a slow motion that is just ending.
void checkTimeScale(Game& game);
/// No menu lies over a run that is being played.
void checkSkyIsClear();
/// It is neither left locked nor taken by a pop-up that is gone. This presses it.
void checkBackKeyInLobby(Game& game);
/// Nothing of a run is left behind in the lobby.
void checkLobbyAtRest();
/// Quits, and fails if that lost part of the wallet that was shown. A cloud load saves the cloud copy's wallet at once
/// but shows it only with the scene that it reloads, so in between the quit must keep the saved one.
void quitKeepingTheWallet(Game& game);
/// Every saved value passes its check and lies within its limits.
void checkSavedValues(const platform::Preferences& save);

}  // namespace driver
