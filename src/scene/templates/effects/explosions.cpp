/*
 * Builds an explosion from seven particle layers whose sizes, speeds, counts and lifetimes mostly
 * follow from one radius. `explosion` turns a kind into a radius and wraps `addExplosion` as a
 * template, while other code can call `addExplosion` with a radius of its own. The layers are
 * added from the bottom up, and a final component ends the effect once the slowest of them has
 * burnt out.
 */
#include "scene/templates/effects/explosions.h"

#include "world/layers.h"
#include "world/pickups/destroy_particles.h"

Template explosion(int kind) {
    // The lookup happens when the template is made, not when it runs, and `at` throws for a kind
    // outside 0 to 3.
    return [radius = std::array{1.15F, 1.6F, 2.1F, 2.7F}.at(kind)](Object& self) {
        self.name = "Explosion";
        addExplosion(self, radius);
    };
}

void addExplosion(Object& self, float radius) {
    const float r = radius;
    // A larger blast is slower and throws more.
    const float t = 0.42F + 0.18F * r;
    // Rounds down after scaling: many(6) is 6 at a radius of 1.15 and 11 at 2.7. Below a radius of
    // 1 the count falls short of the number given.
    const auto many = [r](float each) { return static_cast<int>(each * (0.5F + 0.5F * r)); };
    int layer = order::Explosion;
    // Each call takes the next drawing order, so the order of the calls is the stacking: soot lies
    // at the bottom and the starburst on top. Moving a call changes what covers what.
    const auto emit = [&](const Emission& emission) { self.add<Particles>(emission, layer++); };

    emit({.picture = "effects/soot",
          .count = many(4),
          .delay = 0.15F * t,
          .life = {0.9F * t, 1.45F * t},
          .area = Vec2{0.3F * r},
          .speed = {0.8F * r, 1.8F * r},
          .drag = 3,
          .gravity = {0, -2},
          .size = {0.6F * r, 0.85F * r},
          .growth = 1.5F,
          .spin = {-50, 50},
          .from = Color::hex(0x4a3438, 0.95F),
          .to = Color::hex(0x58566a, 0),
          .fadeIn = 0.1F,
          .blend = Blend::Normal});
    emit({.picture = "effects/debris",
          .count = many(6),
          .life = {0.9F * t, 1.5F * t},
          .speed = {3 * r, 6 * r},
          .drag = 2.8F,
          .gravity = {0, -5},
          .size = {0.2F, 0.3F + 0.1F * r},
          .growth = 0.55F,
          .spin = {-700, 700},
          .from = lastingWhite,
          .blend = Blend::Normal});
    // Lobes of fire are thrown out and burn down to nothing, while the ball in the middle swells and cools.
    emit({.picture = "effects/fireball",
          .count = many(6),
          .delay = 0.08F * t,
          .duration = 0.15F * t,
          .life = {0.6F * t, 0.85F * t},
          .area = Vec2{0.2F * r},
          .speed = {3.2F * r, 5.2F * r},
          .drag = 5.5F,
          .size = {0.8F * r, 1.15F * r},
          .growth = 0.2F,
          .spin = {-160, 160},
          .from = Color::hex(0xffffb8, lastingWhite.a),
          .to = Color::hex(0xd85000, 0),
          .blend = Blend::Normal});
    emit({.picture = "effects/fireball",
          .count = 1,
          .life = 0.48F * t,
          .speed = 0,
          .size = 0.9F * r,
          .growth = 2,
          .spin = {-60, 60},
          .from = lastingWhite,
          .to = Color::hex(0xf8b000, 0),
          .blend = Blend::Normal});
    emit({.picture = "effects/spark",
          .count = many(8),
          .life = {0.4F * t, 0.75F * t},
          .speed = {6 * r, 10 * r},
          .drag = 4,
          .size = {0.1F, 0.18F},
          .growth = 0.4F,
          .alongPath = true,
          .from = Color::hex(0xfff0a8, 2),
          .to = Color::hex(0xff8a1e, 0)});
    emit({.picture = "effects/shock",
          .count = 1,
          .life = 0.4F * t,
          .speed = 0,
          .size = r,
          .growth = 3.2F,
          .from = Color::hex(0xfff2d0),
          .to = Color::hex(0xffb060, 0)});
    // The flash hardly lengthens with size, from about 0.12 at the smallest kind to 0.14 at the
    // largest, so it stays a brief pop.
    emit({.picture = "effects/starburst",
          .count = 1,
          .life = 0.1F + 0.015F * r,
          .speed = 0,
          .size = 2.9F * r,
          .growth = 0.6F,
          .spin = 1,
          .from = lastingWhite,
          .blend = Blend::Normal});
    // Has to outlast the slowest layer. That is the soot, which starts at 0.15 t and lives up to
    // 1.45 t, so it ends by 1.6 t; a longer life there needs a longer time here.
    self.add<DestroyParticles>(1.7F * t);
}
