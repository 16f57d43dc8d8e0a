#pragma once

#include "core/game_status.h"

#include <map>
#include <ostream>
#include <set>
#include <string>

namespace driver {

std::string pathOnCanvas(const Object& object);
/// Buttons that differ only in the numbers of their paths are one family: "Map/Stage#".
std::string familyOf(std::string_view path);

/// What the monkey has got to, over any number of lives.
class Coverage {
public:
    int actions = 0;
    int wins = 0;
    int deaths = 0;

    /// Takes in every button of the running scene, hidden or not.
    void surveyButtons();
    void notePress(const Button& button);
    void noteState(GameState state) { states_.insert(state); }

    void writeSummary(std::ostream& out) const;
    /// The states never entered, and the buttons that were never pressed or that nothing listens to.
    void writeGaps(std::ostream& out) const;

private:
    struct Record {
        bool pressed = false;
        bool listenedTo = false;
    };

    void survey(const Object& object);
    Record& recordOf(const Button& button);
    void writeLacking(std::ostream& out, bool Record::*quality, std::string_view heading) const;

    std::map<std::string, Record> buttons_;
    std::set<GameState> states_;
};

}  // namespace driver
