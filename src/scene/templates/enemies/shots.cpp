/*
 * Makes a template for each kind of enemy bullet and missile from two tables. A row gives the
 * picture, speed, damage and radius, and may add a behaviour and a hit effect. templatesOf() wraps
 * each row so that the template first builds the plain projectile and then applies the behaviour.
 * That order is required: behaviours read the speed from the Bullet component, take the first
 * child as the picture, and may replace the layer or look for the missile's exhaust.
 */
#include "scene/templates/enemies/shots.h"

#include "scene/templates/enemies/parts.h"
#include "world/layers.h"
#include "world/projectiles/bullet.h"
#include "world/projectiles/homing_missiles.h"
#include "world/projectiles/munitions.h"
#include "world/projectiles/shape_modifiers.h"
#include "world/projectiles/speed_modifiers.h"
#include "world/waves/switches.h"

namespace {

struct ShotDesign {
    const char* art;
    float speed;
    float damage;
    /// Well inside the picture: a graze is no hit.
    float radius;
    /// Adds to the plain projectile, whose first child holds its picture.
    Template behaviour = {};
    int hitEffect = 0;
};

float speedOf(const Object& shot) { return shot.get<Bullet>().speed; }

// Turns the picture alone, so the shot's own rotation is left as it was fired.
void spins(Object& shot) { parts::spin(shot.child(0), 1.2F); }

// The end speed is captured by value, because the template runs after this call has returned. The
// brake starts at the row's own speed, so the brake bullet goes from 11 to 3.
Template brakesTo(float endSpeed) {
    return [=](Object& shot) {
        auto& brake = shot.add<BulletSpeedDown>();
        brake.NUM_bulletSpeed = speedOf(shot);
        brake.NUM_endSpeed = endSpeed;
        brake.NUM_downSpeed = 1;
    };
}

Template speedsUpTo(float endSpeed) {
    return [=](Object& shot) {
        auto& boost = shot.add<BulletSpeedUp>();
        boost.NUM_bulletSpeed = speedOf(shot);
        boost.NUM_endSpeed = endSpeed;
        boost.NUM_delay = 0.6F;
    };
}

Template turns(float degrees, float duration, BulletXmoving::BulletMoving kind = BulletXmoving::BulletMoving::normal) {
    return [=](Object& shot) {
        auto& turn = shot.add<BulletXmoving>();
        turn.MoveType = kind;
        turn.moveEase = Ease::InOutSine;
        turn.MoveSpeed = speedOf(shot);
        turn.Num_X = degrees;
        turn.YoyoSpeed = duration;
    };
}

/// It swings to one side of where it was pointed: fire it half the swing to the other.
Template swings(float degrees) { return turns(degrees, 0.55F, BulletXmoving::BulletMoving::yoyo); }

void zigzags(Object& shot) {
    auto& zigzag = shot.add<BulletZigzag>();
    // The existing picture becomes the left half and is moved aside. The right half is a second
    // sprite that names its picture outright, so a new picture for the twin in the table has to be
    // changed here too.
    zigzag.OBJ_BulletL = shot.child(0);
    zigzag.OBJ_BulletL->setLocalPosition({-BulletZigzag::restOffset, 0, 0});
    zigzag.OBJ_BulletR = shot.add("Twin", {BulletZigzag::restOffset, 0, 0});
    zigzag.OBJ_BulletR->add<Sprite>("bullets/twin", order::EnemyShot);
}

void swells(Object& shot) {
    auto& swell = shot.add<BulletScale>();
    swell.minScale = 0.4F;
    swell.maxScale = 1.3F;
}

void widens(Object& shot) {
    // The row's radius made a circle; the wave grows more in width than in height, so it gets a
    // flat box.
    shot.get<Collider>().box = {0.55F, 0.16F};
    auto& widen = shot.add<BulletScaleUp>();
    widen.vec_minScale = {0.5F, 1, 1};
    widen.vec_maxScale = {1.9F, 1.3F, 1};
    widen.time = 1;
}

void strays(Object& shot) { shot.add<BulletRandomMove>(); }

void variesSpeed(Object& shot) {
    auto& random = shot.add<BulletRandomSpeed>();
    // These limits lie 1.5 to either side of the ember's speed of 6 in the table; move them
    // together.
    random.min = 4.5F;
    random.max = 7.5F;
}

Template splits(const std::vector<float>& angles) {
    return [=](Object& shot) {
        auto& shell = shot.add<Bullet3Shot>();
        for (const float angle : angles) {
            Object& point = shot.add("FirePoint");
            // The fire points are children of the shell, so their angles count from the way it is
            // turned.
            point.setLocalRotation(euler(0, 0, angle));
            shell.POS_firePosition.emplace_back(point);
        }
    };
}

void bursts(Object& shot) {
    spins(shot);
    shot.add<BulletBomb>();
}

void liesInWait(Object& shot) {
    spins(shot);
    shot.child(0).setLocalScale(1.7F);
    shot.add<BulletMine>();
}

void bounces(Object& shot) {
    spins(shot);
    // Replaces the layer and tag that buildProjectile() set, so it would be lost if it ran
    // earlier.
    shot.setLayer(layers::ReflectBullet);
    shot.tag = tags::ReflectBullet;
    shot.get<Collider>().solid = true;
    shot.add<BulletReflect>().speed = speedOf(shot);
}

Template homes(float turnRate) {
    return [=](Object& shot) {
        auto& homing = shot.add<HommingMissile_Enemy>();
        // The homing components here are given the speed with its sign reversed, while the table
        // keeps it positive.
        homing.NUM_speed = -speedOf(shot);
        homing.NUM_homingSpeed = turnRate;
        homing.GuideOffDistance = 4;
        // A wide turn might never bring it near enough to give up.
        shot.add<SetActiveFalseObject>(9.F);
    };
}

void dashes(Object& shot) { shot.add<HommingMissileE_SpeedUp>().NUM_EddSpeedUp = -8; }

void driftsThenHomes(Object& shot) {
    auto& homing = shot.add<Homing_Bomb>();
    homing.NUM_speed = -speedOf(shot);
    // buildMissile() adds this child before the behaviour runs, and buildBullet() adds none, so
    // this behaviour suits missiles only. The name must match the one in parts::exhaust().
    homing.OBJ_boosterEff = shot.findChild("Exhaust");
    // It never gives up, so it has to burn out.
    shot.add<SetActiveFalseObject>(7.F);
}

void buildProjectile(Object& self, const ShotDesign& shot, const std::string& folder, Layer layer) {
    self.name = shot.art;
    self.tag = tags::Bullet;
    self.setLayer(layer);
    // This has to stay the first child added, because the behaviours and the missile's tail find
    // the picture as child 0.
    self.add("Picture").add<Sprite>(folder + shot.art, order::EnemyShot);
    self.add<Body>();
    self.add<Collider>(shot.radius);
    auto& record = self.add<Bullet>();
    record.speed = shot.speed;
    record.Atk = shot.damage;
    record.Num_hitEff = shot.hitEffect;
}

void buildBullet(Object& self, const ShotDesign& shot) { buildProjectile(self, shot, "bullets/", layers::EnemyBullet); }

void buildMissile(Object& missile, const ShotDesign& shot) {
    buildProjectile(missile, shot, "missiles/", layers::EnemyMissile);
    // Half the picture's length, less 0.1 so that the flame starts inside the missile: a picture
    // one unit long gives 0.4.
    const float tail = missile.child(0).get<Sprite>().picture.size().y / engine::pixelsPerUnit / 2 - 0.1F;
    Object& flame = parts::exhaust(missile, {0, -tail}, 0.8F, order::EnemyShot - 1);
    // parts::exhaust() points its flame up, which is towards the nose here, so it is turned round
    // to trail behind.
    flame.setLocalRotation(euler(0, 0, 180));
    auto& smoke = flame.add<Trail>();
    smoke.picture = "effects/beam";
    smoke.color = Color::hex(0xffe0ea, 0.5F);
    smoke.order = order::Warning;
    smoke.duration = 0.45F;
    smoke.startWidth = 0.3F;
    smoke.endWidth = 0.1F;
    flame.add<SetActiveTrail>();
}

template <std::size_t Count>
std::array<Template, Count> templatesOf(const std::array<ShotDesign, Count>& shots,
                                        void (*build)(Object&, const ShotDesign&)) {
    std::array<Template, Count> templates;
    std::ranges::transform(shots, templates.begin(), [build](const ShotDesign& shot) -> Template {
        // Copies the row, since the table is a local of the calling function and is gone by the
        // time the template runs.
        return [build, shot](Object& self) {
            build(self, shot);
            // Rows without a behaviour hold an empty template, which must not be called.
            if (shot.behaviour) shot.behaviour(self);
        };
    });
    return templates;
}

}  // namespace

// Rows count by position, so their order must follow bullet::Kind. A row too many doesn't compile,
// but a missing one leaves the last entry with a null picture name and no speed.
std::array<Template, bullet::KindCount> enemyBulletTemplates() {
    const std::array<ShotDesign, bullet::KindCount> shots{{
        {"pellet", 5, 1, 0.1F},
        {"bead", 3.5F, 1, 0.08F},
        {"ball", 4.5F, 1.5F, 0.16F},
        {"rice", 6.5F, 1, 0.08F},
        {"needle", 8.5F, 1, 0.07F},
        {"drop", 5.5F, 1, 0.1F},
        {"arrow", 7, 1.2F, 0.1F},
        {"pearl", 4, 1, 0.11F},
        {"seed", 4, 1, 0.09F},
        {"shard", 5.5F, 1.2F, 0.09F},
        {"spark", 2.6F, 1, 0.08F},
        {"brake", 11, 1.2F, 0.13F, brakesTo(3)},
        {"bolt", 2, 1.2F, 0.09F, speedsUpTo(10)},
        {"hook_left", 5, 1, 0.1F, turns(55, 2)},
        {"hook_right", 5, 1, 0.1F, turns(-55, 2)},
        {"snake", 5, 1, 0.1F, swings(70)},
        {"twin", 5.5F, 1.2F, 0.18F, zigzags},
        {"bubble", 3.2F, 1.5F, 0.23F, swells},
        {"wave", 4.2F, 1.5F, 0.1F, widens},
        {"stray", 16, 1, 0.09F, strays},
        {"ember", 6, 1, 0.09F, variesSpeed},
        {"shell", 4, 2, 0.16F, splits({-28, 0, 28}), 1},
        {"cluster", 4, 2, 0.18F, splits({-45, -15, 15, 45}), 1},
        {"splinter", 4.8F, 1, 0.09F},
        {"mortar", 0, 2.5F, 0.22F, bursts, 1},
        {"snare", 0, 2.5F, 0.2F, liesInWait, 1},
        {"ricochet", 7.5F, 1.2F, 0.13F, bounces},
        {"rebound", 5, 1.6F, 0.18F, bounces},
        {"lance", 15, 1.6F, 0.08F},
        {"slug", 6, 2, 0.13F, {}, 1},
        {"star", 4.2F, 1.2F, 0.13F, spins},
        {"halo", 3.4F, 1.4F, 0.17F},
        {"comet", 8, 2, 0.16F, {}, 1},
        {"petal", 3.8F, 1, 0.1F},
        {"sun", 2.8F, 3, 0.36F, spins, 3},
    }};
    return templatesOf(shots, buildBullet);
}

// The same rule of order holds here for missile::Kind. Behaviours are shared with the bullets
// where they need only the Bullet component, as with the booster, which goes from 1.5 to 12.
std::array<Template, missile::KindCount> enemyMissileTemplates() {
    const std::array<ShotDesign, missile::KindCount> shots{{
        {"dumbfire", 6.5F, 2, 0.13F},
        {"tracker", 5, 2, 0.13F, homes(1.6F)},
        {"sprinter", 3, 2, 0.12F, dashes},
        {"drifter", 1.8F, 2.5F, 0.2F, driftsThenHomes, 1},
        {"hunter", 6, 2, 0.13F, homes(3.5F)},
        {"booster", 1.5F, 2, 0.14F, speedsUpTo(12)},
        {"weaver", 5.5F, 2, 0.13F, swings(60)},
        {"torpedo", 4, 4, 0.2F, {}, 3},
        {"micro", 6, 1, 0.09F, homes(0.9F)},
        {"pod", 4, 2.5F, 0.18F, splits({-35, 0, 35}), 1},
        {"harpoon", 14, 2.5F, 0.1F, {}, 1},
        {"cruiser", 3.8F, 3.5F, 0.18F, homes(2), 3},
    }};
    return templatesOf(shots, buildMissile);
}
