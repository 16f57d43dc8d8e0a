/*
 * Gives each kind of enemy in the bestiary, strikes aside, its engines, guns and special
 * behaviour. The functions run on a body that is already built, since some of them fetch its Enemy
 * component or its first child. Guns come from the helpers in `parts`, set by a Mount for the
 * place and a Burst for the rhythm; `upgradeAt` puts two of them behind a switch that depends on
 * the stage. The steering functions are different: they run on the mover that carries the body,
 * not on the body itself.
 */
#include "scene/templates/enemies/equipment.h"

#include "scene/templates/enemies/parts.h"
#include "world/enemies/diving_plane.h"
#include "world/enemies/enemy_bomb.h"
#include "world/enemies/homing_enemies.h"
#include "world/enemies/simple_motion.h"
#include "world/projectiles/homing_missiles.h"
#include "world/waves/switches.h"

namespace equipment {

using namespace parts;

namespace {

constexpr std::array sides{-1.F, 1.F};

/// One engine on the centre line, or a pair.
void engines(Object& self, Vec2 at, float size = 1) {
    exhaust(self, at, size);
    // A place on the centre line would be its own mirror image, so only an x other than 0 gets the
    // second engine.
    if (at.x != 0) exhaust(self, {-at.x, at.y}, size);
}

/// Carries `early` below a stage number and `late` from it on.
void upgradeAt(Object& self, int level, Object& early, Object& late) {
    // Both weapons must already be built, and both are left hidden, so neither shows or fires
    // until the switch has chosen. The level itself belongs to the late weapon: with 45, stage 44
    // still has the early one.
    auto& choice = self.add<SetActiveEnemyWeapon>();
    choice.NUM_level = level;
    choice.OBJ_EasyWeapon = early.hide();
    choice.OBJ_weapon = late.hide();
}

/// The same burst with other ammunition.
Burst firing(int kind, Burst burst) {
    // The burst is a copy, so the caller's own stays as it was and can be used for the other
    // weapon.
    burst.kind = kind;
    return burst;
}

/// A ring that throbs around whatever kills on touch, or around what is worth catching.
void halo(Object& self, Color color, float size) {
    self.add<Particles>(Emission{.picture = "effects/ring",
                                 .count = 2,
                                 .loop = true,
                                 .life = 0.9F,
                                 .speed = 0,
                                 .size = size * 0.6F,
                                 .growth = 1.9F,
                                 .from = color,
                                 .to = color.withAlpha(0),
                                 .fadeIn = 0.2F,
                                 .blend = Blend::Normal},
                        order::Enemy - 1);
}

// Makes an enemy go off by itself after `delay`. It needs the Enemy component, marks it as a bomb
// and shares its picture with the new component. The three bullet counts are passed on in the
// order given.
EnemyBomb& fuse(Object& self, float delay, int kind, std::array<int, 3> bullets) {
    auto& enemy = self.get<Enemy>();
    enemy.OK_bomb = true;
    auto& bomb = self.add<EnemyBomb>();
    bomb.RD = enemy.RD;
    bomb.NUM_DestroyTime = delay;
    bomb.NUM_BulletType = kind;
    bomb.Num_bullet1 = bullets[0];
    bomb.Num_bullet2 = bullets[1];
    bomb.Num_bullet3 = bullets[2];
    return bomb;
}

// Works for both diving behaviours, which only need a `Ren_boss` field. The weapons are left for
// the caller to fill in through the returned reference.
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
    // Three shots at 24 degrees span 48 degrees, and five at 20 span 80, so the late fan is both
    // wider and denser. The rhythm is the same for both.
    upgradeAt(self, 70, fan(self, nose, 3, 24, burst), fan(self, nose, 5, 20, burst));
}

void hornet(Object& self) {
    engines(self, {0.32F, 0.66F}, 0.8F);
    aimedGun(self, {.at = {0, -0.65F}},
             {.kind = bullet::Arrow, .shots = 3, .first = 0.8F, .interval = 0.12F, .pause = 2.4F});
}

void spinner(Object& self) {
    // The fan is mounted on the turning child and not on the body, so its four directions, 90
    // degrees apart, turn with the picture.
    Object& rotor = self.child(0);
    spin(rotor, -4);
    fan(rotor, {.angle = 45}, 4, 90, {.kind = bullet::Petal, .shots = 3, .first = 1, .interval = 0.25F, .pause = 1.8F});
}

void ram(Object& self) { engines(self, {0.14F, 0.52F}, 1.5F); }

// Goes on the mover, so that it steers the whole enemy along with its engines.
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
    // The rotor is a child of its own, so that it can spin without turning the body and the
    // turret.
    Object& rotor = self.add("Rotor", {0, -0.05F, 0});
    rotor.add<Sprite>("enemies/rotor", order::Enemy + 3).size = {2, 2};
    spin(rotor, 0.45F);
    burstTurret(self, {.at = {0, -0.75F}},
                {.kind = bullet::Ember, .shots = 4, .first = 1, .interval = 0.12F, .pause = 2.2F});
}

void manta(Object& self) {
    engines(self, {0.23F, 0.53F});
    gun(self, {.at = {0, -0.5F}}, {.kind = bullet::Wave, .first = 0.9F, .interval = 0.3F, .pause = 2});
    // Starts one second after the nose gun. Interval and pause are the same as there, so the hooks
    // keep that distance from the waves in later rounds too.
    const Burst hook{.kind = bullet::HookLeft, .first = 1.9F, .interval = 0.3F, .pause = 2};
    gun(self, {.at = {-0.53F, -0.4F}, .angle = 145}, hook);
    // 215 mirrors 145 about 180, and the other kind of hook mirrors the curve.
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
        // The sign of `side` sets both place and angle: the left claw sits at -0.7 and points to
        // 160, the right one at 0.7 and points to 200.
        const Mount claw{.at = {0.7F * side, -0.6F}, .angle = 180 + 20 * side};
        const Burst salvo{.kind = missile::Tracker, .interval = 0.45F, .pause = 3.2F, .missile = true};
        // Each claw has a switch of its own, but both use the same level, so they change over
        // together.
        upgradeAt(self, 100, gun(self, claw, salvo).object(),
                  gun(self, claw, firing(missile::Cruiser, salvo)).object());
    }
}

void heron(Object& self) {
    engines(self, {0, 0.7F});
    const Mount rail{.turret = "enemies/turret_rail"};
    const Burst lances{.kind = bullet::Lance, .shots = 3, .first = 0.3F, .interval = 0.1F, .pause = 1.2F};
    const Burst harpoons{.kind = missile::Harpoon, .first = 0.3F, .interval = 0.16F, .pause = 1.2F, .missile = true};
    // Both weapons use the same rail turret, so only the ammunition and its interval change at
    // stage 90.
    upgradeAt(self, 90, guideGun(self, rail, lances).object(), guideGun(self, rail, harpoons).object());
}

void beetle(Object& self) {
    engines(self, {0.16F, 0.7F});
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
    auto& sweep = flame(self, {.at = {0, -0.7F}, .angle = 158}, 4).add<Rotate>();
    sweep.OK_PingPong = true;
    // From its start at 158 the flame swings 44 degrees to 202 and back, which is 22 degrees to
    // either side of 180.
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
    // The side guns wait until 2.6, well after the fan's first shots at 1.2, so the opening is not
    // fired all at once.
    for (const float side : sides) {
        aimedGun(self, {.at = {0.9F * side, -0.55F}}, {.kind = bullet::Rice, .shots = 2, .first = 2.6F, .pause = 2.4F});
    }
}

void hive(Object& self) {
    engines(self, {0.34F, 1.4F}, 1.5F);
    engines(self, {1.12F, 1.02F}, 1.2F);
    droneBay(self, {.at = {0, -1}}, 8, 1.4F, 1.1F);
    for (const float side : sides) {
        // The bays lean outwards, to 168 on the left and 192 on the right.
        const Mount bay{.at = {1.19F * side, -0.5F}, .angle = 180 + 12 * side};
        const Burst bubbles{.kind = bullet::Bubble, .first = 2, .interval = 0.5F, .pause = 3};
        // Missiles come far more slowly than the bubbles they replace, with an interval of 1.2 in
        // place of 0.5 and a pause of 7 in place of 3.
        const Burst drifters{.kind = missile::Drifter, .first = 2, .interval = 1.2F, .pause = 7, .missile = true};
        upgradeAt(self, 105, gun(self, bay, bubbles).object(), gun(self, bay, drifters).object());
    }
}

void whale(Object& self) {
    engines(self, {1.08F, 0.66F}, 1.3F);
    turret(self, {.at = {0, -0.74F}, .turret = "enemies/turret_twin"},
           {.kind = bullet::Slug, .shots = 2, .first = 1, .interval = 0.25F, .pause = 2.4F});
    // Six muzzles at 60 degrees close the circle. The spin is put on the fan's own object, so the
    // gaps between the shots move from one ring to the next while the ship stays straight.
    spin(fan(self, {.at = {0, 0.7F}, .angle = 30, .turret = "enemies/turret_star"}, 6, 60,
             {.kind = bullet::Star, .shots = 2, .first = 2.2F, .interval = 0.3F, .pause = 2.2F}),
         8);
}

void citadel(Object& self) {
    engines(self, {0.4F, 1.55F}, 1.6F);
    // Turns the other way from the whale's star, and its five shots in a row, fired while it
    // turns, draw the arms of a spiral.
    spin(fan(self, {.angle = 30, .turret = "enemies/turret_star"}, 6, 60,
             {.kind = bullet::Halo, .shots = 5, .first = 1.6F, .interval = 0.24F, .pause = 2}),
         -7);
    for (const float side : sides) {
        // The missiles start at 3.4, after the star has begun at 1.6, and leave outwards at 145
        // and 215.
        gun(self, {.at = {1.22F * side, -0.94F}, .angle = 180 + 35 * side},
            {.kind = missile::Sprinter, .first = 3.4F, .interval = 0.6F, .pause = 4.5F, .missile = true});
    }
}

void orca(Object& self) {
    engines(self, {0.42F, 0.83F}, 1.3F);
    EnemyFire& fire = turret(self, {.at = {0, -0.22F}, .turret = "enemies/turret_flak"},
                             {.kind = bullet::Brake, .shots = 5, .first = 0.5F, .pause = 0.9F}, 2);
    // The diver is given the turret's object as its only weapon. A further gun has to be added to
    // this list as well, or the diver will not know of it.
    dives<EnemyBig14>(self).OBJ_weapone = {fire.object()};
}

void kraken(Object& self) {
    engines(self, {0.3F, 1.6F}, 1.5F);
    engines(self, {0.87F, 1.25F}, 1.3F);
    // The diver is made before its guns, because the loop below adds each gun to its list as it is
    // built.
    auto& diver = dives<EnemyBig14_2>(self);
    for (const Vec2 tip : {Vec2{0.44F, -1.5F}, Vec2{1.12F, -1.2F}, Vec2{1.82F, -0.85F}}) {
        for (const float side : sides) {
            // Three tips on two sides make six guns. Only the innermost, at 0.44, is below 1 and
            // fires bolts; the others fire pearls. The delay grows with the distance from the
            // centre, to 0.42, 0.76 and 1.11, so the volley runs outwards.
            const Burst burst{.kind = tip.x < 1 ? bullet::Bolt : bullet::Pearl,
                              .shots = 2,
                              .first = 0.2F + tip.x / 2,
                              .interval = 0.2F,
                              .pause = 1.3F};
            // The angle opens with the distance too: about 7 degrees off 180 for the inner pair,
            // 18 for the middle one and 29 for the outer one.
            diver.OBJ_weapone.emplace_back(
                gun(self, {.at = {tip.x * side, tip.y}, .angle = 180 + 16 * tip.x * side}, burst).object());
        }
    }
}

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
    auto& lag = wild.add<Homming_Enemy>();
    // Without speed of its own the component only turns the gun, which therefore stays on its
    // mount. Any other value would make it drift away from the vehicle.
    lag.NUM_speed = 0;
    lag.NUM_homingSpeed = 1;
    // The homing component sits on the late gun alone, so it does not touch the needle turret used
    // before stage 115.
    upgradeAt(self, 115, burstTurret(self, mount, needles).object(), wild);
}

void gunboat(Object& self) {
    turret(self, {.at = {0, -0.51F}, .turret = "enemies/turret_twin"},
           {.kind = bullet::Pellet, .shots = 3, .first = 1, .interval = 0.18F, .pause = 2.6F});
    const Mount stern{.at = {0, 0.7F}, .turret = "enemies/turret_cannon"};
    const Burst comets{.kind = bullet::Comet, .first = 2.4F, .interval = 0.4F, .pause = 3.2F};
    const Burst pods{.kind = missile::Pod, .first = 2.4F, .interval = 0.6F, .pause = 3.6F, .missile = true};
    // Only the stern turret changes at stage 65. The bow turret starts at 1 and either stern
    // weapon at 2.4, so the bow opens the fight on any stage.
    upgradeAt(self, 65, turret(self, stern, comets).object(), turret(self, stern, pods).object());
    // The wake starts behind the stern, one order below the ground enemies, so the hull covers its
    // beginning.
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
    // A full circle of six, turned as a whole: the two shots of a burst leave at slightly
    // different angles.
    spin(fan(self, {.angle = 30, .turret = "enemies/turret_star"}, 6, 60,
             {.kind = bullet::Pearl, .shots = 2, .first = 1.2F, .interval = 0.3F, .pause = 2}),
         10);
}

void silo(Object& self) {
    const Burst slow{.kind = missile::Booster, .first = 1.2F, .interval = 0.5F, .pause = 2.6F, .missile = true};
    // More than the ammunition changes here. The early missile is fired from an aimed gun, the
    // late one from a fixed one, both in the same rhythm.
    upgradeAt(self, 60, aimedGun(self, {}, slow).object(), gun(self, {}, firing(missile::Hunter, slow)).object());
}

void crab(Object& self) {
    turret(self, {.at = {0, 0.05F}, .turret = "enemies/turret_twin"},
           {.kind = bullet::Sun, .first = 2.4F, .interval = 0.8F, .pause = 4});
    for (const float side : sides) {
        gun(self, {.at = {0.5F * side, -0.9F}, .angle = 145 + 14 * side},
            {.kind = bullet::Snake, .shots = 3, .first = 1, .interval = 0.2F, .pause = 2.6F});
    }
}

// Carriers and hazards.

void mule(Object& self) {
    engines(self, {0.68F, 0.33F}, 1.2F);
    // Carriers have no guns; the halo marks them as worth catching.
    halo(self, Color::hex(0x7dffa8), 2.4F);
}

void courier(Object& self) {
    engines(self, {0.22F, 0.62F}, 1.2F);
    halo(self, Color::hex(0xffd84a), 2.2F);
}

void bomb(Object& self) {
    // Only the picture's child spins, so the body and the fuse on it keep their direction.
    spin(self.child(0), 5);
    fuse(self, 3.5F, bullet::Pearl, {8, 10, 12});
}

void seeker(Object& self) {
    EnemyBomb& bomb = fuse(self, 4.2F, bullet::Shard, {6, 8, 10});
    bomb.BombType2 = true;
    // The exhaust is built here but stays hidden, and the bomb component is given it to show when
    // it needs it.
    bomb.OBJ_boosterEff = exhaust(self, {0, 0.6F}, 2).hide();
}

// Steering sits on the mover while the fuse sits on the body, so each can be changed without
// touching the other.
void seekerSteering(Object& mover) { mover.add<Homing_Bomb>().NUM_speed = -1.8F; }

void mine(Object& self) {
    spin(self.child(0), -6);
    halo(self, Color::hex(0xff2a3c), 1.7F);
    // Larger than the body, so that the plane meets it first.
    Object& trigger = self.add("Trigger");
    trigger.setLayer(layers::Mine);
    // A radius of 0.5 against the body's 0.4, half of its size of 0.8 in the bestiary, leaves a
    // rim of 0.1 that is met first. The child is needed because the trigger has a layer of its
    // own.
    trigger.add<Collider>(0.5F);
}

void leech(Object& self) {
    // Starts as a complete mine, with its spin, red halo and trigger, and adds to that. A change
    // to `mine` therefore changes this one too.
    mine(self);
    // Without a fuse it would ride an invincible plane for ever.
    fuse(self, 6, bullet::Bead, {5, 6, 8});
    // The second halo has a child to itself, so that it can be hidden and shown apart from the red
    // one. It starts hidden, and the homing component holds it from then on.
    Object& field = self.add("Field").hide();
    halo(field, Color::hex(0xb4f03c), 2.6F);
    self.add<MineHoming>().OBJ_Trail = field;
}

void saw(Object& self) {
    // Adds decoration only; the saw's hit points, layer and behaviour are already in place when
    // this runs.
    spin(self.child(0), -0.9F);
    halo(self, Color::hex(0xff2a3c), 2.8F);
}

}  // namespace equipment
