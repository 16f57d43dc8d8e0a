#pragma once

#include "driver/game.h"

#include <functional>
#include <string>
#include <vector>

/// Every screen of the game, each reached by taps. Each feature adds its tours in a file of this folder.
namespace driver::gallery {

/// Looks at one screen, named "<tour>-<screen>".
using Visitor = std::function<void(Game& game, const std::string& name)>;

/// The game during a tour. It has its prepared save and its language, and is not yet booted.
class Guide : public Game {
public:
    Guide(std::string tour, Save save, Visitor visit)
        : Game(save), tourName_(std::move(tour)), visitor_(std::move(visit)) {}

    /// Lets the screen settle, then presents it.
    Guide& show(const std::string& screenName, float settle = 0.7F);

private:
    std::string tourName_;
    Visitor visitor_;
};

/// A walk past some screens. Defining one at namespace scope adds it to the gallery.
struct Tour {
    Tour(std::string tourName, Save startingSave, std::function<void(Guide&)> steps);

    void run(int language, const Visitor& visit) const;

    std::string name;
    Save save;
    std::function<void(Guide&)> walk;
};

/// All tours, by name.
std::vector<const Tour*> tours();

}  // namespace driver::gallery
