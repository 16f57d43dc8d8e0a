#pragma once

#include "engine/engine.h"

#include <initializer_list>

namespace driver {

/// The monkey's own random source, apart from the game's.
class Dice : public engine::Random {
public:
    using Random::Random;

    bool oneIn(int count) { return between(1, count) == 1; }

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return *pick(choices, [](const T&) { return 1; });
    }

    /// An element of a list that is not empty, drawn in proportion to its weight.
    template <class List, class Weight>
    auto pick(List& list, const Weight& weightOf) {
        float total = 0;
        for (const auto& element : list) total += static_cast<float>(weightOf(element));
        float left = uniform(0, total);
        auto drawn = std::begin(list);
        for (auto next = std::begin(list); next != std::end(list) && left >= 0; ++next) {
            const auto weight = static_cast<float>(weightOf(*next));
            if (weight > 0) drawn = next;
            left -= weight;
        }
        return drawn;
    }

    /// In canvas units.
    Vec2 pointOnScreen() { return Vec2{uniform(-0.5F, 0.5F), uniform(-0.5F, 0.5F)} * engine::canvasSize; }
};

}  // namespace driver
