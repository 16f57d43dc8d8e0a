#pragma once

#include "driver/game.h"
#include "driver/monkey/coverage.h"
#include "driver/monkey/dice.h"

#include <optional>
#include <unordered_map>

namespace driver {

/// Chooses among the buttons that a press would really reach, favouring those that it has seldom pressed.
class Hand {
public:
    struct Target {
        Ref<Button> button;
        std::string path;
        Vec2 point;  ///< on the screen
    };

    /// The buttons whose names promise a way out come first when the aim is to leave.
    enum class Aim { Explore, Leave };

    Hand(Dice& dice, Coverage& coverage) : dice_(dice), coverage_(coverage) {}

    /// Nothing when no button takes a press. The choice is counted as pressed.
    std::optional<Target> choose(Aim aim = Aim::Explore);

private:
    Dice& dice_;
    Coverage& coverage_;
    /// By family, or a list of a hundred stages would get all the attention.
    std::unordered_map<std::string, int> presses_;
};

}  // namespace driver
