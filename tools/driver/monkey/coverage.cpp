/*
 * Keeps a record for each button, by its path on the canvas, and the set of states seen. Surveys
 * and presses both go through recordOf(), which creates a record on first sight, and the reports
 * then sum these up by family.
 */
#include "driver/monkey/coverage.h"

#include "driver/state_names.h"

#include <cctype>

namespace driver {

std::string pathOnCanvas(const Object& object) {
    // Cuts off the canvas's path and the slash after it. The object must lie below the canvas; for
    // the canvas itself substr() would throw.
    return object.path().substr(object.scene().canvas().path().size() + 1);
}

std::string familyOf(std::string_view path) {
    std::string family;
    for (const char letter : path) {
        if (!std::isdigit(static_cast<unsigned char>(letter))) {
            // A run of digits becomes a single #, so Stage7 and Stage12 both give Stage#.
            family += letter;
        } else if (!family.ends_with('#')) {
            family += '#';
        }
    }
    return family;
}

void Coverage::surveyButtons() { survey(currentScene().canvas()); }

void Coverage::survey(const Object& object) {
    if (const auto* button = object.find<Button>()) recordOf(*button);
    for (const auto& child : object.children()) survey(*child);
}

void Coverage::notePress(const Button& button) { recordOf(button).pressed = true; }

Coverage::Record& Coverage::recordOf(const Button& button) {
    Record& record = buttons_[pathOnCanvas(button.object())];
    // Only ever adds, so a listener seen once still counts after it is removed.
    record.listenedTo |= !button.onClick.empty() || !button.onPress.empty() || !button.onRelease.empty();
    return record;
}

void Coverage::writeSummary(std::ostream& out) const {
    const auto pressed = std::ranges::count_if(buttons_, [](const auto& entry) { return entry.second.pressed; });
    out << fmt::format("{} actions, {} wins, {} deaths, {} states, {} of {} buttons pressed\n", actions, wins, deaths,
                       states_.size(), pressed, buttons_.size());
}

void Coverage::writeGaps(std::ostream& out) const {
    // Counts from 0 up to Pause, so a state numbered above Pause would not be reported.
    for (int number = 0; number <= static_cast<int>(GameState::Pause); ++number) {
        const auto state = static_cast<GameState>(number);
        if (!states_.contains(state)) out << "never entered: " << nameOf(state) << '\n';
    }
    writeLacking(out, &Record::pressed, "never pressed");
    writeLacking(out, &Record::listenedTo, "no listener");
}

void Coverage::writeLacking(std::ostream& out, bool Record::*quality, std::string_view heading) const {
    struct Family {
        int members = 0;
        int lacking = 0;
    };
    std::map<std::string, Family> families;
    for (const auto& [path, record] : buttons_) {
        Family& family = families[familyOf(path)];
        ++family.members;
        // With 12 stages of which 5 were never pressed, the line ends in "(5 of 12)".
        family.lacking += record.*quality ? 0 : 1;
    }
    for (const auto& [name, family] : families) {
        if (family.lacking > 0)
            out << fmt::format("{}: {} ({} of {})\n", heading, name, family.lacking, family.members);
    }
}

}  // namespace driver
