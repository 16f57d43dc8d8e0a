/*
 * Supplies the building blocks for the craft's light and fire. Some functions return an Emission,
 * a plain description that callers may still alter before use. emit attaches such descriptions to
 * an existing object, while burst wraps them into a template for an effect that hides itself
 * again. hitSpark and fieryHit are ready-made bursts in two strengths.
 */
#include "scene/templates/craft/pyrotechnics.h"

#include <cmath>

#include "scene/templates/effects/explosions.h"
#include "world/layers.h"
#include "world/pickups/destroy_particles.h"

namespace craft {

// `from` must not be 0, because growth is the ratio of the two widths. A shockwave starts at a
// tenth of its width and so has a growth of 10. A `to` below `from` makes the picture shrink.
Emission swell(Picture picture, Color color, float from, float to, float life, float delay) {
    return {.picture = picture,
            .count = 1,
            .delay = delay,
            .life = life,
            .speed = 0,
            .size = from,
            .growth = to / from,
            .from = color,
            .to = color.withAlpha(0)};
}

// Speed and drag are divided by life, so the distance follows `reach` even though longer flights
// last longer. A reach of 2 gives a life of up to 0.36 seconds and speeds from about 5.6 to 12.2.
Emission sparks(Color color, int number, float reach, float delay) {
    const float life = 0.2F + reach * 0.08F;
    const float width = 0.1F + reach * 0.02F;
    return {.picture = "effects/spark",
            .count = number,
            .delay = delay,
            .life = {life * 0.6F, life},
            .speed = {reach / life, 2.2F * reach / life},
            .drag = 1.5F / life,
            .size = {width * 0.6F, width},
            .growth = 0.5F,
            .alongPath = true,
            .to = color.withAlpha(0.2F)};
}

// Fireballs start at 0.35 to 0.6 of `size` and grow 2.2 times, ending at 0.77 to 1.32 of it. The
// last one is gone by delay + duration + 0.55.
Emission fireballs(int number, float size, Vec2 area, float duration, float delay) {
    return {.picture = "effects/fireball",
            .count = number,
            .delay = delay,
            .duration = duration,
            .life = {0.3F, 0.55F},
            .area = area,
            .speed = {0, size},
            .drag = 2,
            .size = {size * 0.35F, size * 0.6F},
            .growth = 2.2F,
            .spin = {-90, 90},
            .from = Color::hex(0xFFFFB8, lastingWhite.a),
            .to = Color::hex(0xC84800, 0),
            .blend = Blend::Normal};
}

// An angle of 180 points straight down, and 6 degrees either way loosens the stream. Speed times
// life gives 0.48 to 1.2 of `length`.
Emission wake(Picture picture, Color color, int number, float size, float length, Vec2 area) {
    return {.picture = picture,
            .count = number,
            .loop = true,
            .life = {0.3F, 0.5F},
            .area = area,
            .angle = {174, 186},
            .speed = {length * 1.6F, length * 2.4F},
            .size = {size * 0.6F, size},
            .growth = 0.4F,
            .alongPath = true,
            .from = color,
            .to = color.withAlpha(0)};
}

void emit(Object& object, int order, std::initializer_list<Emission> emissions) {
    for (const Emission& emission : emissions) object.add<Particles>(emission, order);
}

Template burst(float lifetime, std::vector<Emission> emissions) {
    // The template owns its emissions, so it can be run many times after the caller's list is
    // gone. `lifetime` must cover the longest emission with its delay, or the end is cut off.
    return [lifetime, emissions = std::move(emissions)](Object& self) {
        self.name = "Burst";
        self.hide().add<DestroyParticles>(lifetime);
        for (const Emission& emission : emissions) self.add<Particles>(emission, order::Explosion + 5);
    };
}

Sprite& addSpinner(Object& parent, Picture picture, float width, float period, int order) {
    const auto turn = [period](Object& self, float share) {
        // The sign of the period gives the direction and its size the duration: at -8, a quarter
        // of the way through 8 seconds, the angle is -90. A period of 0 has no meaning here.
        self.setLocalRotation(euler(0, 0, std::copysign(360 * share, period)));
    };
    Object& spinner = parent.add("Spinner");
    spinner.add<Animator>(Animation{"Spin", std::abs(period), turn, true});
    auto& sprite = spinner.add<Sprite>(picture, order);
    sprite.size = {width, 0};
    return sprite;
}

// Sparks live up to 0.2 + 0.08 * size, so sizes up to 2.5 fit into the 0.4 seconds.
Template hitSpark(Color color, float size) {
    return burst(0.4F, {swell("effects/glow", color, size, size * 1.6F, 0.18F),
                        swell("effects/flash", Color::white, size * 0.6F, size * 1.2F, 0.12F), sparks(color, 5, size)});
}

Template fieryHit(Color color, float size) {
    return burst(0.8F, {fireballs(3, size * 0.6F, Vec2{size / 6}, 0.05F), shockwave(color, size * 1.6F, 0.3F),
                        swell("effects/flash", color, size, size * 1.6F, 0.16F), sparks(color, 9, size)});
}

}  // namespace craft
