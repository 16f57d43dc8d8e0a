/*
 * Arms the enemies on the ground and on the water, mostly with turrets that turn after the plane.
 * Alternative weapons share a mount and go through upgradeAt(), so that they don't appear
 * together.
 */
#include "scene/templates/enemies/equipment.h"
#include "scene/templates/enemies/fittings.h"
#include "world/enemies/homing_enemies.h"

namespace equipment {

using namespace parts;

// On the ground and on the water.

void tank(Object& self) {
    turret(self, {.turret = "enemies/turret_cannon"},
           {.kind = bullet::Slug, .first = 1.2F, .interval = 0.35F, .pause = 2.8F});
}

void flak(Object& self) {
    const Mount mount{.at = {0, 0.08F}, .turret = "enemies/turret_flak"};
    const Burst needles{.kind = bullet::Needle, .shots = 3, .first = 1.2F, .interval = 0.09F, .pause = 2.8F};
    // Strays are too fast to dodge, so their gun follows the plane slowly enough to be left behind.
    Object& wild = gun(self, mount, {.kind = bullet::Stray, .first = 1.4F, .interval = 0.12F, .pause = 2.8F}).object();
    // With a speed of 0 the homing component is there to turn the gun, not to carry it off its
    // mount.
    auto& lag = wild.add<Homming_Enemy>();
    lag.NUM_speed = 0;
    lag.NUM_homingSpeed = 1;
    // Each gun brings its own turret picture to the same mount, so the two would overlap if both
    // were shown.
    upgradeAt(self, 115, burstTurret(self, mount, needles).object(), wild);
}

void gunboat(Object& self) {
    turret(self, {.at = {0, -0.51F}, .turret = "enemies/turret_twin"},
           {.kind = bullet::Pellet, .shots = 3, .first = 1, .interval = 0.18F, .pause = 2.6F});
    const Mount stern{.at = {0, 0.7F}, .turret = "enemies/turret_cannon"};
    const Burst comets{.kind = bullet::Comet, .first = 2.4F, .interval = 0.4F, .pause = 3.2F};
    const Burst pods{.kind = missile::Pod, .first = 2.4F, .interval = 0.6F, .pause = 3.6F, .missile = true};
    upgradeAt(self, 65, turret(self, stern, comets).object(), turret(self, stern, pods).object());
    // The nose points down the screen, so the stern is at positive y. The wake is drawn one step
    // below the ground enemies.
    self.add("Wake", {0, 1, 0})
        .add<Particles>(Emission{.picture = "effects/smoke",
                                 .count = 8,
                                 .loop = true,
                                 .life = 1.2F,
                                 .angle = {-14, 14},
                                 .speed = 1.4F,
                                 .size = 0.6F,
                                 .growth = 2.2F,
                                 .from = Color::white.withAlpha(0.4F),
                                 .blend = Blend::Normal},
                        order::GroundEnemy - 1);
}

void bunker(Object& self) {
    spin(fan(self, {.angle = 30, .turret = "enemies/turret_star"}, 6, 60,
             {.kind = bullet::Pearl, .shots = 2, .first = 1.2F, .interval = 0.3F, .pause = 2}),
         10);
}

void silo(Object& self) {
    const Burst slow{.kind = missile::Booster, .first = 1.2F, .interval = 0.5F, .pause = 2.6F, .missile = true};
    // A booster gains speed but doesn't steer, so its gun must aim; a hunter homes by itself and
    // can leave from a plain gun.
    upgradeAt(self, 60, aimedGun(self, {}, slow).object(), gun(self, {}, firing(missile::Hunter, slow)).object());
}

void crab(Object& self) {
    turret(self, {.at = {0, 0.05F}, .turret = "enemies/turret_twin"},
           {.kind = bullet::Sun, .first = 2.4F, .interval = 0.8F, .pause = 4});
    for (const float side : sides) {
        // A snake swings 70 degrees to one side, so it is fired half of that to the other: 180 -
        // 35 is 145. The 14 then splays the pair to 131 and 159, whose swings centre on 166 and
        // 194.
        gun(self, {.at = {0.5F * side, -0.9F}, .angle = 145 + 14 * side},
            {.kind = bullet::Snake, .shots = 3, .first = 1, .interval = 0.2F, .pause = 2.6F});
    }
}

}  // namespace equipment
