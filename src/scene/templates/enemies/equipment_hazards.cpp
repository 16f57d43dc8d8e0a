/*
 * Equips the carriers and the hazards, which have no guns: they carry rings, fuses, triggers or
 * homing instead. halo() can ring any object, while fuse() needs a finished body. The leech is a
 * mine with a fuse and homing added.
 */
#include "scene/templates/enemies/equipment.h"
#include "scene/templates/enemies/fittings.h"
#include "world/enemies/enemy_bomb.h"
#include "world/enemies/homing_enemies.h"
#include "world/projectiles/homing_missiles.h"

namespace equipment {

using namespace parts;

namespace {

/// A ring that throbs around whatever kills on touch, or around what is worth catching.
void halo(Object& self, Color color, float size) {
    // At speed 0 the rings stay around the body while they grow and fade. They start at 0.6 of the
    // given size, so 2.4 begins at 1.44.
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

// Marks the existing Enemy as a bomb and passes its hull sprite on, so body() must have run. The
// three bullet numbers are handed over by position.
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

}  // namespace

// Carriers and hazards.

void mule(Object& self) {
    engines(self, {0.68F, 0.33F}, 1.2F);
    halo(self, Color::hex(0x7dffa8), 2.4F);
}

void courier(Object& self) {
    engines(self, {0.22F, 0.62F}, 1.2F);
    halo(self, Color::hex(0xffd84a), 2.2F);
}

void bomb(Object& self) {
    spin(self.child(0), 5);
    fuse(self, 3.5F, bullet::Pearl, {8, 10, 12});
}

void seeker(Object& self) {
    EnemyBomb& bomb = fuse(self, 4.2F, bullet::Shard, {6, 8, 10});
    bomb.BombType2 = true;
    // The exhaust starts hidden, and the bomb component holds on to it.
    bomb.OBJ_boosterEff = exhaust(self, {0, 0.6F}, 2).hide();
}

void seekerSteering(Object& mover) { mover.add<Homing_Bomb>().NUM_speed = -1.8F; }

void mine(Object& self) {
    spin(self.child(0), -6);
    halo(self, Color::hex(0xff2a3c), 1.7F);
    // Larger than the body, so that the plane meets it first.
    Object& trigger = self.add("Trigger");
    // An object has one layer, so the trigger has to be a child of its own. The 0.5 is a radius: a
    // circle one unit across.
    trigger.setLayer(layers::Mine);
    trigger.add<Collider>(0.5F);
}

void leech(Object& self) {
    mine(self);
    // Without a fuse it would ride an invincible plane for ever.
    fuse(self, 6, bullet::Bead, {5, 6, 8});
    // The green ring sits on its own hidden child, so it can be shown apart from the red one that
    // mine() put on the body.
    Object& field = self.add("Field").hide();
    halo(field, Color::hex(0xb4f03c), 2.6F);
    self.add<MineHoming>().OBJ_Trail = field;
}

void saw(Object& self) {
    spin(self.child(0), -0.9F);
    halo(self, Color::hex(0xff2a3c), 2.8F);
}

}  // namespace equipment
