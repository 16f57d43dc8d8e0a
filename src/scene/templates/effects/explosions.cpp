#include "scene/templates/effects/explosions.h"

#include "world/layers.h"
#include "world/pickups/destroy_particles.h"

Template explosion(int kind) {
    return [radius = std::array{0.9F, 1.4F, 2.F, 2.7F}.at(kind)](Object& self) {
        self.name = "Explosion";
        addExplosion(self, radius);
    };
}

void addExplosion(Object& self, float radius) {
    const float r = radius;
    // A larger blast is slower and throws more.
    const float t = 0.4F + 0.2F * r;
    const auto many = [r](float each) { return static_cast<int>(each * (0.5F + 0.5F * r)); };
    int layer = order::Explosion;
    const auto emit = [&](const Emission& emission) { self.add<Particles>(emission, layer++); };

    emit({.picture = "effects/smoke",
          .count = many(6),
          .delay = 0.1F * t,
          .life = {t, 1.6F * t},
          .speed = {0.6F * r, 1.8F * r},
          .drag = 3,
          .gravity = {0, -1.5F},
          .size = {0.7F * r, r},
          .growth = 1.7F,
          .spin = {-50, 50},
          .from = Color::hex(0x3a3038, 0.7F),
          .to = Color::hex(0x55505c, 0),
          .fadeIn = 0.2F,
          .blend = Blend::Normal});
    emit({.picture = "effects/debris",
          .count = many(7),
          .life = {0.8F * t, 1.4F * t},
          .speed = {2.5F * r, 5 * r},
          .drag = 2.5F,
          .gravity = {0, -4},
          .size = {0.16F, 0.22F + 0.1F * r},
          .growth = 0.5F,
          .spin = {-600, 600},
          .to = Color::white.withAlpha(0.3F),
          .blend = Blend::Normal});
    emit({.picture = "effects/fire",
          .count = many(7),
          .duration = 0.25F * t,
          .life = {0.5F * t, 0.85F * t},
          .area = Vec2{0.25F * r},
          .speed = {0.8F * r, 2.6F * r},
          .drag = 5,
          .size = {0.65F * r, 1.05F * r},
          .growth = 1.5F,
          .spin = {-120, 120},
          .to = Color::hex(0xb03a10, 0),
          .blend = Blend::Normal});
    emit({.picture = "effects/fire",
          .count = 3,
          .life = 0.5F * t,
          .speed = {0, r},
          .size = r,
          .growth = 1.6F,
          .spin = {-90, 90}});
    emit({.picture = "effects/spark",
          .count = many(10),
          .life = {0.4F * t, 0.8F * t},
          .speed = {4 * r, 8 * r},
          .drag = 4,
          .size = {0.07F, 0.13F},
          .growth = 0.5F,
          .alongPath = true,
          .from = Color::hex(0xfff0a8),
          .to = Color::hex(0xff8a1e, 0)});
    emit({.picture = "effects/ring",
          .count = 1,
          .life = 0.5F * t,
          .speed = 0,
          .size = 0.6F * r,
          .growth = 5.5F,
          .from = Color::hex(0xffd9a0, 0.7F),
          .to = Color::hex(0xff9a40, 0)});
    emit({.picture = "effects/flash",
          .count = 1,
          .life = 0.22F * t,
          .speed = 0,
          .size = 2.4F * r,
          .growth = 1.3F,
          .from = Color::hex(0xfff6d8)});
    self.add<DestroyParticles>(1.7F * t);
}
