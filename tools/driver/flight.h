#pragma once

#include <optional>
#include <string>

#include "driver/game.h"

namespace driver {

/// A stage to fly: `fly(game, {.level = 12, .difficulty = 1, .plane = 3})`.
struct Flight {
    int level = 1;
    int difficulty = 0;
    /// The plane stage that opens after `level`, flown with its own plane.
    bool planeStage = false;
    int plane = 0;
    int drone = 0;
    /// Unless given: the levels that the card recommends, and the lowest grades that allow them.
    std::optional<int> planeLevel{}, droneLevel{}, planeGrade{}, droneGrade{};
    /// Played in place of the stage's own file, now and in replays: the text of a level file, or any object tree.
    std::string levelText{};
    Template levelObject{};
};

/// Saves the progress and the craft that the flight needs, boots, and starts it from its card. Returns when the level
/// is placed; the plane is handed over two seconds later and can be steered after two and a half.
void fly(Game& game, const Flight& flight = {});

/// The same in a game that is already running and in its menus, with the craft and the progress that it has.
void flyFromTheMap(Game& game, const Flight& flight);

/// Runs until the run is no longer in play: cleared, shot down or paused. False if that takes longer than `limit`.
bool flyToTheEnd(Game& game, float limit = 240);

}  // namespace driver
