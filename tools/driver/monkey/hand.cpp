/*
 * Draws a button by weight and then asks whether a press would reach it, until one does or none
 * are left. Press counts last as long as the Hand and steer later draws.
 */
#include "driver/monkey/hand.h"

#include "driver/screen.h"

namespace driver {
namespace {

bool promisesWayOut(const Object& button) {
    constexpr std::array names{"Back",   "Close", "Home",    "Yes",      "LobbyTab",
                               "Cancel", "Skip",  "Collect", "Continue", "OK"};
    return std::ranges::count(names, button.name) > 0;
}

}  // namespace

std::optional<Hand::Target> Hand::choose(Aim aim) {
    struct Candidate {
        Button* button;
        int* presses;
        float weight;
    };
    std::vector<Candidate> candidates;
    for (Button* button : visibleButtons()) {
        if (!button->interactable()) continue;
        // Adding to an unordered_map does not move its elements, so the pointers kept to these
        // counts stay good.
        int& presses = presses_[familyOf(button->object().path())];
        const float leaving = promisesWayOut(button->object()) ? 20 : 1;
        // When exploring, a family pressed 0, 1 or 4 times weighs 1, 0.5 or 0.2.
        candidates.push_back({button, &presses, aim == Aim::Leave ? leaving : 1.F / static_cast<float>(presses + 1)});
    }

    // The hit test is the dear part, so it is made only for what is drawn.
    while (!candidates.empty()) {
        const auto drawn = dice_.pick(candidates, [](const Candidate& candidate) { return candidate.weight; });
        if (const auto point = reachablePoint(drawn->button->object())) {
            ++*drawn->presses;
            coverage_.notePress(*drawn->button);
            return Target{drawn->button, pathOnCanvas(drawn->button->object()), *point};
        }
        // Dropping the covered button is what lets the loop end.
        candidates.erase(drawn);
    }
    return std::nullopt;
}

}  // namespace driver
