/*
 * Computes a particle afresh from its system's age, with nothing stored between frames. The seed,
 * the index and the number of lives spent choose the random sequence, so a particle keeps its
 * traits throughout a life. The order of the draws matters, since an added or moved draw changes
 * those after it.
 */
#include "engine/render/particle_motion.h"

#include <cmath>

#include "engine/base/random.h"

namespace engine {
namespace {

Vec2 headingOf(float degrees) { return {-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

}  // namespace

std::optional<ParticleState> particleAt(const Emission& emission, std::uint32_t seed, int index, float age) {
    // The low 24 bits are left for the count of lives, and the index has 16 bits before it runs
    // into the seed.
    const std::uint64_t identity = std::uint64_t{seed} << 40 | static_cast<std::uint64_t>(index) << 24;
    Random dice(identity);
    const auto draw = [&](Range range) { return range.low + (range.high - range.low) * dice.uniform(0, 1); };

    const float life = draw(emission.life);
    const float turn = static_cast<float>(index) / static_cast<float>(emission.count);
    // Births are staggered: with 4 particles and a duration of 2, index 1 starts half a second
    // after the delay.
    float time = age - emission.delay - turn * (emission.loop ? emission.life.high : emission.duration);
    if (time < 0 || life <= 0 || (time >= life && !emission.loop)) return {};
    const float livesSpent = std::floor(time / life);
    time -= livesSpent * life;
    // A new sequence for each life gives a looping particle a new path. Its length of life stays
    // the same, or the count of lives would jump.
    dice = Random(identity + 1 + static_cast<std::uint64_t>(livesSpent));

    // The square root spreads births evenly instead of crowding the middle.
    const Vec2 birthplace = headingOf(draw({0, 360})) * std::sqrt(draw({0, 1})) * emission.area;
    const Vec2 heading = headingOf(draw(emission.angle));
    const Vec2 launch = heading * draw(emission.speed);
    const float slowing = std::exp(-emission.drag * time);
    // This is the slowing speed summed over time: a drag of 2 gives 0.43 after one second. Without
    // drag the formula would divide by zero.
    const float travel = emission.drag > 0 ? (1 - slowing) / emission.drag : time;

    Vec2 up{0, 1};
    if (const float spin = draw(emission.spin); spin != 0) {
        up = headingOf(draw({0, 360}) + spin * time);
    } else if (emission.alongPath) {
        up = normalized(launch * slowing + emission.gravity * time);
        if (up == Vec2{0}) up = heading;
    }

    const float progress = time / life;
    Color color = mix(emission.from, emission.to, progress);
    // A fade of zero never gets here, so the division is sound.
    if (progress < emission.fadeIn) color.a *= progress / emission.fadeIn;
    // Fire and smoke swell fast and then settle.
    const float growth = mix(1.0F, emission.growth, progress * (2 - progress));
    return ParticleState{birthplace + launch * travel + emission.gravity * (time * time / 2), up,
                         draw(emission.size) * growth, color};
}

}  // namespace engine
