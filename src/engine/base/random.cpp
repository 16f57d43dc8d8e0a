#include "engine/base/random.h"

namespace engine {

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::uniform(float low, float high) {
    constexpr int floatBits = 24;
    const float share = static_cast<float>(next() >> (64 - floatBits)) / (1 << floatBits);
    return low + (high - low) * share;
}

}  // namespace engine
