#pragma once

#include "driver/game.h"

class Player;

namespace driver {

/// A real run under an empty sky, into which waves are sent by hand. The plane stands still, holds its fire and is
/// invincible, and the stage cannot clear, until it is told otherwise.
class FiringRange {
public:
    /// Boots the game into that stage.
    explicit FiringRange(Game& host, int stage = 20, int difficulty = 0);

    /// Adds the waves of a level file's list, and waits until their time 0.
    Object& send(const std::string& waves);
    /// Lets the stage clear once what was sent is gone.
    void allowClear();
    Player& plane() const;

private:
    Game& game;
};

}  // namespace driver
