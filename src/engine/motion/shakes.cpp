/*
 * Builds shakes and punches as paths of points that start and end at zero, and plays them as
 * passing tweens. shake and punchPath make the points, follow turns the tween's share into steps
 * along them, and a small callback adds each step to the drawn offset, scale or rotation. The
 * object's own value is never stored, so other changes to it are kept.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/clock.h"
#include "engine/base/random.h"
#include "engine/motion/tweens.h"
#include "engine/objects/scene.h"

namespace engine::tween {
namespace {

/// Points to pass at even times. The first and the last are zero.
using Path = std::vector<Vec3>;

int joltCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(duration * static_cast<float>(vibrato)));
}

/// Hands `add` only the change since the last step, so that any number may overlap and still sum to nothing.
Tween& follow(Object& object, float duration, Path path, std::function<void(Vec3)> add) {
    return Tweens::addPassing(
        object, duration, [path = std::move(path), add = std::move(add), last = Vec3{0}](float share) mutable {
            // Six points at share 0.5 give 2.5: leg 2, half done, which OutQuad makes 0.75 of the
            // way to point 3.
            const float along = clamp01(share) * static_cast<float>(path.size() - 1);
            // At share 1 this stays on the last leg instead of reading past the end of the path.
            const auto leg = std::min(static_cast<std::size_t>(along), path.size() - 2);
            const Vec3 point = mix(path[leg], path[leg + 1], eased(Ease::OutQuad, along - static_cast<float>(leg)));
            add(point - std::exchange(last, point));
        });
}

Tween& jolt(Object& object, float duration, Path path) {
    return follow(object, duration, std::move(path), [&offset = object.appearance.offset](Vec3 by) {
        offset += by;
        if (glm::length(offset) < 0.0005F) offset = Vec3{0};  // what rounding leaves
    });
}

Path punchPath(Vec3 amount, float duration, int vibrato, float elasticity) {
    const int count = joltCount(duration, vibrato);
    Path path(count + 1, Vec3{0});
    for (int i = 0; i + 1 < count; ++i) {
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(count);
        // Odd points swing to the other side. With 5 legs and elasticity 0.5 the factors are 1,
        // -0.4, 0.6 and -0.2.
        path[i + 1] = amount * strength * (i % 2 == 0 ? 1 : -clamp01(elasticity));
    }
    return path;
}

}  // namespace

Tween& shake(Object& object, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    Random random(object.scene().clock().frame());  // its own, so that a shake never changes what happens in a run
    const int count = joltCount(duration, vibrato);
    Path path(count + 1, Vec3{0});
    float heading = random.uniform(0, 360);
    for (int i = 0; i + 1 < count; ++i) {
        // Turns back, give or take `randomness`: from 30 degrees with 90, the next heading lies
        // between 120 and 300.
        heading += 180 + random.uniform(-randomness, randomness);
        const float fading = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        // The jolt is turned about z and then scaled per axis, so the z of `strength` has no
        // effect.
        path[i + 1] = euler(0, 0, heading) * Vec3{fading, 0, 0} * strength;
    }
    return jolt(object, duration, std::move(path));
}

Tween& shake(Object& object, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return shake(object, duration, Vec3{strength}, vibrato, randomness, fadeOut);
}

Tween& punchScale(Object& object, Vec3 amount, float duration, int vibrato, float elasticity) {
    return follow(object, duration, punchPath(amount, duration, vibrato, elasticity),
                  [&object](Vec3 by) { object.setLocalScale(object.localScale() + by); });
}

Tween& punchRotation(Object& object, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return follow(object, duration, punchPath(degrees, duration, vibrato, elasticity),
                  [&object](Vec3 by) { object.rotate(by); });
}

}  // namespace engine::tween
