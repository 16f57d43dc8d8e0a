#pragma once

#include <cstdint>
#include <optional>

#include "engine/draw/effects.h"

namespace engine {

/// One particle at one moment, in its object's space.
struct ParticleState {
    Vec2 position;
    Vec2 up;
    float width;
    Color color;
};

/// Works out a particle from nothing but the age of its system. Empty before its birth and after its death.
std::optional<ParticleState> particleAt(const Emission& emission, std::uint32_t seed, int index, float age);

}  // namespace engine
