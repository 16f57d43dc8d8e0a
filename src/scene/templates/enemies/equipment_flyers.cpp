/*
 * Adds engines, guns and, for some enemies, rotors or a diving component to flying enemies. The
 * object handed in must be a finished body: the spinner takes its first child as the hull picture,
 * and the divers read its Enemy component. Where a weapon changes with the stage, both forms are
 * built and passed to upgradeAt(), which hides them and leaves the choice to one component. The
 * two steering functions add homing to the mover, not to the body.
 */
#include "scene/templates/enemies/equipment.h"
#include "scene/templates/enemies/fittings.h"
#include "world/enemies/diving_plane.h"
#include "world/enemies/homing_enemies.h"
#include "world/enemies/simple_motion.h"
#include "world/projectiles/homing_missiles.h"

namespace equipment {

using namespace parts;

namespace {

// Adds a diving component and gives it the hull sprite held in Enemy, so body() has to run first.
// The component comes back so that the caller can fill in its weapons.
template <class Diver>
Diver& dives(Object& self) {
    auto& diver = self.add<Diver>();
    diver.Ren_boss = self.get<Enemy>().RD;
    return diver;
}

}  // namespace

// Light flyers.

void gnat(Object& self) { engines(self, {0, 0.4F}, 0.8F); }

void dart(Object& self) { engines(self, {0, 0.66F}, 1.4F); }

void wasp(Object& self) {
    engines(self, {0.08F, 0.5F}, 0.8F);
    const Mount nose{.at = {0, -0.5F}};
    // Both guns exist from the start. C++ leaves open which argument is built first, so don't rely
    // on their order among the children.
    upgradeAt(self, 45, aimedGun(self, nose, {.kind = bullet::Pellet, .first = 0.7F, .pause = 2.4F}).object(),
              aimedGun(self, nose, {.kind = bullet::Rice, .first = 0.6F, .pause = 2}).object());
}

void moth(Object& self) {
    engines(self, {0, 0.44F});
    gun(self, {.at = {0, -0.45F}}, {.kind = bullet::Twin, .shots = 2, .first = 0.6F, .interval = 0.22F, .pause = 1.7F});
}

void sickle(Object& self) {
    engines(self, {0.12F, 0.46F}, 0.8F);
    const Mount nose{.at = {0, -0.4F}};
    const Burst burst{.kind = bullet::Drop, .first = 0.9F, .pause = 2.6F};
    // Three guns 24 degrees apart span 48 degrees; the later five at 20 span 80, so the fan grows
    // both wider and denser.
    upgradeAt(self, 70, fan(self, nose, 3, 24, burst), fan(self, nose, 5, 20, burst));
}

void hornet(Object& self) {
    engines(self, {0.32F, 0.66F}, 0.8F);
    aimedGun(self, {.at = {0, -0.65F}},
             {.kind = bullet::Arrow, .shots = 3, .first = 0.8F, .interval = 0.12F, .pause = 2.4F});
}

void spinner(Object& self) {
    // The first child is the hull picture. With the fan fitted to it and not to self, the guns
    // turn with the picture while the body stays unturned; four guns at 90 degrees cover the full
    // circle.
    Object& rotor = self.child(0);
    spin(rotor, -4);
    fan(rotor, {.angle = 45}, 4, 90, {.kind = bullet::Petal, .shots = 3, .first = 1, .interval = 0.25F, .pause = 1.8F});
}

void ram(Object& self) { engines(self, {0.14F, 0.52F}, 1.5F); }

void ramSteering(Object& mover) { mover.add<Homming_SuicideEnemy>().NUM_beginningTime = 1; }

void stalker(Object& self) {
    engines(self, {0, 0.54F}, 1.1F);
    gun(self, {.at = {0, -0.4F}}, {.kind = bullet::Needle, .first = 1.2F, .pause = 3});
}

void stalkerSteering(Object& mover) {
    auto& homing = mover.add<Homming_Enemy>();
    homing.NUM_beginningTime = 1.2F;
    homing.NUM_speed = -3.5F;
    homing.NUM_homingMoveSpeed = -5;
}

// Medium flyers.

void locust(Object& self) {
    Object& rotor = self.add("Rotor", {0, -0.05F, 0});
    rotor.add<Sprite>("enemies/rotor", order::Enemy + 3).size = {2, 2};
    spin(rotor, 0.45F);
    burstTurret(self, {.at = {0, -0.75F}},
                {.kind = bullet::Ember, .shots = 4, .first = 1, .interval = 0.12F, .pause = 2.2F});
}

void manta(Object& self) {
    engines(self, {0.23F, 0.53F});
    gun(self, {.at = {0, -0.5F}}, {.kind = bullet::Wave, .first = 0.9F, .interval = 0.3F, .pause = 2});
    // At the base figures the hooks start one second after the wave and share its pause, so they
    // fall between waves. Their angles lie 35 degrees either side of 180, and the two kinds turn
    // by 55 and -55 degrees, which keeps the pair mirrored.
    const Burst hook{.kind = bullet::HookLeft, .first = 1.9F, .interval = 0.3F, .pause = 2};
    gun(self, {.at = {-0.53F, -0.4F}, .angle = 145}, hook);
    gun(self, {.at = {0.53F, -0.4F}, .angle = 215}, firing(bullet::HookRight, hook));
}

void mantis(Object& self) {
    engines(self, {0.1F, 0.8F});
    const Mount barrel{.at = {0, -0.7F}};
    upgradeAt(self, 80, aimedGun(self, barrel, {.kind = bullet::Shell, .interval = 0.4F, .pause = 2.4F}).object(),
              aimedGun(self, barrel, {.kind = bullet::Cluster, .interval = 0.4F, .pause = 2.4F}).object());
}

void scorpion(Object& self) {
    engines(self, {0.28F, 0.55F});
    for (const float side : sides) {
        const Mount claw{.at = {0.7F * side, -0.6F}, .angle = 180 + 20 * side};
        const Burst salvo{.kind = missile::Tracker, .interval = 0.45F, .pause = 3.2F, .missile = true};
        // This runs once per side, so the body gets two choosers, which need the same level to
        // switch together. firing() changes the kind alone, so the cruiser keeps the salvo's
        // missile flag and timing.
        upgradeAt(self, 100, gun(self, claw, salvo).object(),
                  gun(self, claw, firing(missile::Cruiser, salvo)).object());
    }
}

void heron(Object& self) {
    engines(self, {0, 0.7F});
    const Mount rail{.turret = "enemies/turret_rail"};
    const Burst lances{.kind = bullet::Lance, .shots = 3, .first = 0.3F, .interval = 0.1F, .pause = 1.2F};
    const Burst harpoons{.kind = missile::Harpoon, .first = 0.3F, .interval = 0.16F, .pause = 1.2F, .missile = true};
    upgradeAt(self, 90, guideGun(self, rail, lances).object(), guideGun(self, rail, harpoons).object());
}

void beetle(Object& self) {
    engines(self, {0.16F, 0.7F});
    // Without the last argument the drawn line would run straight on where the ricochet bounces.
    guideGun(self, {.at = {0, 0.08F}, .turret = "enemies/turret_twin"},
             {.kind = bullet::Ricochet, .shots = 2, .first = 0.4F, .interval = 0.18F, .pause = 1.6F}, true);
}

void lancer(Object& self) {
    engines(self, {0.16F, 0.87F}, 1.1F);
    laser(self, {.at = {0, -0.6F}}, 0.6F, 1.4F).NUM_duration = 0.9F;
}

void prism(Object& self) {
    engines(self, {0, 0.78F}, 1.1F);
    laser(self, {.angle = 150, .turret = "enemies/turret_lens"}, 0.8F, 2, true).OK_homing = true;
}

void torch(Object& self) {
    engines(self, {0, 0.7F}, 1.3F);
    // The flame starts at 158 degrees and swings by 44 to 202 and back, which is 22 to each side
    // of straight down. Changing one number without the other tilts the sweep.
    auto& sweep = flame(self, {.at = {0, -0.7F}, .angle = 158}, 4).add<Rotate>();
    sweep.OK_PingPong = true;
    sweep.Num_Z = 44;
    sweep.Num_speed = 1.6F;
    sweep.moveEase = Ease::InOutSine;
}

void toad(Object& self) {
    engines(self, {0.67F, 0.7F});
    gun(self, {}, {.kind = bullet::Snare, .interval = 0.7F, .pause = 2.6F});
}

void owl(Object& self) {
    engines(self, {0.53F, 0.35F}, 1.2F);
    gun(self, {.at = {0, -0.7F}}, {.kind = bullet::Mortar, .first = 1.2F, .interval = 1.1F, .pause = 3.4F});
}

// Heavies.

void condor(Object& self) {
    engines(self, {0.22F, 1.05F}, 1.4F);
    engines(self, {0.7F, 0.74F}, 1.2F);
    fan(self, {.at = {0, -1.2F}}, 5, 20, {.kind = bullet::Ball, .first = 1.2F, .interval = 0.28F, .pause = 2.2F});
    for (const float side : sides) {
        aimedGun(self, {.at = {0.9F * side, -0.55F}}, {.kind = bullet::Rice, .shots = 2, .first = 2.6F, .pause = 2.4F});
    }
}

void hive(Object& self) {
    engines(self, {0.34F, 1.4F}, 1.5F);
    engines(self, {1.12F, 1.02F}, 1.2F);
    droneBay(self, {.at = {0, -1}}, 8, 1.4F, 1.1F);
    for (const float side : sides) {
        const Mount bay{.at = {1.19F * side, -0.5F}, .angle = 180 + 12 * side};
        const Burst bubbles{.kind = bullet::Bubble, .first = 2, .interval = 0.5F, .pause = 3};
        // A drifter is removed after 7 seconds, as long as this pause, so at the base figures one
        // is about gone when the next leaves the same bay.
        const Burst drifters{.kind = missile::Drifter, .first = 2, .interval = 1.2F, .pause = 7, .missile = true};
        upgradeAt(self, 105, gun(self, bay, bubbles).object(), gun(self, bay, drifters).object());
    }
}

void whale(Object& self) {
    engines(self, {1.08F, 0.66F}, 1.3F);
    turret(self, {.at = {0, -0.74F}, .turret = "enemies/turret_twin"},
           {.kind = bullet::Slug, .shots = 2, .first = 1, .interval = 0.25F, .pause = 2.4F});
    // Six guns 60 degrees apart make a closed ring. At 8 seconds a turn it averages 45 degrees a
    // second, so two shots 0.3 seconds apart leave about 13.5 degrees out of step.
    spin(fan(self, {.at = {0, 0.7F}, .angle = 30, .turret = "enemies/turret_star"}, 6, 60,
             {.kind = bullet::Star, .shots = 2, .first = 2.2F, .interval = 0.3F, .pause = 2.2F}),
         8);
}

void citadel(Object& self) {
    engines(self, {0.4F, 1.55F}, 1.6F);
    spin(fan(self, {.angle = 30, .turret = "enemies/turret_star"}, 6, 60,
             {.kind = bullet::Halo, .shots = 5, .first = 1.6F, .interval = 0.24F, .pause = 2}),
         -7);
    for (const float side : sides) {
        gun(self, {.at = {1.22F * side, -0.94F}, .angle = 180 + 35 * side},
            {.kind = missile::Sprinter, .first = 3.4F, .interval = 0.6F, .pause = 4.5F, .missile = true});
    }
}

void orca(Object& self) {
    engines(self, {0.42F, 0.83F}, 1.3F);
    EnemyFire& fire = turret(self, {.at = {0, -0.22F}, .turret = "enemies/turret_flak"},
                             {.kind = bullet::Brake, .shots = 5, .first = 0.5F, .pause = 0.9F}, 2);
    dives<EnemyBig14>(self).OBJ_weapone = {fire.object()};
}

void kraken(Object& self) {
    engines(self, {0.3F, 1.6F}, 1.5F);
    engines(self, {0.87F, 1.25F}, 1.3F);
    auto& diver = dives<EnemyBig14_2>(self);
    for (const Vec2 tip : {Vec2{0.44F, -1.5F}, Vec2{1.12F, -1.2F}, Vec2{1.82F, -0.85F}}) {
        for (const float side : sides) {
            // The first delay grows with the distance from the centre line: 0.42, 0.76 and 1.11
            // for the three pairs, so the volley runs outwards. Only the inner pair, at 0.44, is
            // below 1 and fires bolts.
            const Burst burst{.kind = tip.x < 1 ? bullet::Bolt : bullet::Pearl,
                              .shots = 2,
                              .first = 0.2F + tip.x / 2,
                              .interval = 0.2F,
                              .pause = 1.3F};
            diver.OBJ_weapone.emplace_back(
                gun(self, {.at = {tip.x * side, tip.y}, .angle = 180 + 16 * tip.x * side}, burst).object());
        }
    }
}

}  // namespace equipment
