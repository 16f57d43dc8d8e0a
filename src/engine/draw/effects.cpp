/*
 * Keeps the time for particles and the path for trails: particles store only a start time and a
 * seed, while a trail collects points and drops them as they age.
 */
#include "engine/draw/effects.h"

#include "engine/app/clock.h"
#include "engine/objects/scene.h"

namespace engine {
namespace {

double timeOf(const Particles& particles) {
    const Clock& clock = particles.object().scene().clock();
    return particles.emission.unscaled ? clock.realTime() : clock.gameTime();
}

}  // namespace

void Particles::play() {
    static std::uint32_t plays = 0;
    startedAt_ = timeOf(*this);
    seed_ = ++plays;
}

// Subtracted as doubles, so a small age stays exact late in a long game.
float Particles::age() const { return static_cast<float>(timeOf(*this) - startedAt_); }

void Trail::onLateUpdate() {
    const double time = object().scene().clock().gameTime();
    while (!points_.empty() && time - points_.back().time > duration) points_.pop_back();
    const Vec3 position = object().position();
    // An object at rest adds no points, so its trail runs out.
    if (points_.empty() || points_.front().position != position) points_.push_front({position, time});
}

}  // namespace engine
