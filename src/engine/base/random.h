#pragma once

#include <cstdint>

namespace engine {

/// A seeded source of random numbers that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    float uniform(float low, float high);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace engine
