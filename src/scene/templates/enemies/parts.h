#pragma once

#include "engine/engine.h"
#include "world/enemies/enemy.h"
#include "world/guns/enemy_fire.h"
#include "world/guns/guide_line_gun.h"
#include "world/guns/laser_gun.h"
#include "world/guns/special_guns.h"
#include "world/layers.h"
#include "world/projectiles/kinds.h"

/// What enemies and bosses are put together from. Each builder gives back its component for further tuning.
namespace parts {

struct Hull {
    Picture art;
    float hp = 10;
    /// The hit box; with a height of 0, a circle of that diameter.
    Vec2 size{1, 0};
    int explosion = 0;
    int coins = 1;
    int order = order::Enemy;
    /// How far its shadow falls: about 1 for a flyer, 0 for none.
    float altitude = 1;
};

/// Makes `self` an enemy body, with its picture on its first child and a hidden bar above it. Its parent must be its
/// own.
Enemy& body(Object& self, const Hull& hull);
/// The picture and the collider alone.
Sprite& hull(Object& self, const Hull& hull);
/// A hidden bar that stays level, `lift` units above its owner.
Slider& hpBar(Object& owner, float width, float lift);
/// A flickering flame that points up from `at`.
Object& exhaust(Object& owner, Vec2 at, float size = 1, int drawOrder = order::HeavyEnemy - 1);
/// Turns an object round and round; a negative period turns it clockwise.
void spin(Object& object, float period);

/// Where a gun sits. It is a child of its owner, and has its muzzle as its first child.
struct Mount {
    Vec2 at{0};
    /// Its z angle: 180 fires along the owner's nose, down the screen.
    float angle = 180;
    /// Drawn pointing up. The muzzle is at its tip.
    Picture turret = {};
};

/// What a gun fires, before the difficulty adds shots and shortens its waits.
struct Burst {
    /// A bullet::Kind, or with `missile` a missile::Kind.
    int kind = bullet::Pellet;
    int shots = 1;
    float first = 1;
    float interval = 0.15F;
    float pause = 2;
    bool missile = false;
};

/// Fires where it points.
EnemyFire& gun(Object& owner, const Mount& mount, const Burst& burst);
/// Aims each shot at the plane without turning.
EnemyFire& aimedGun(Object& owner, const Mount& mount, const Burst& burst);
/// Turns after the plane all the time. Guns mounted on its object at angle 0 turn with it.
EnemyFire& turret(Object& owner, const Mount& mount, const Burst& burst, float turnRate = 4);
/// Turns after the plane between bursts.
EnemyFire_Cross& burstTurret(Object& owner, const Mount& mount, const Burst& burst);
/// One object with `count` guns, `step` degrees apart, that fire together with one sound. spin() makes it a spiral.
Object& fan(Object& owner, const Mount& mount, int count, float step, const Burst& burst);

/// Aims, draws a line, and fires along it. With `reflecting`, the line bounces as bullet::Ricochet does.
EnemyFire_LaserLine& guideGun(Object& owner, const Mount& mount, const Burst& burst, bool reflecting = false);
/// Warns, then holds a beam. It aims if `OK_homing` is set.
EnemyFire_LaserShot& laser(Object& owner, const Mount& mount, float first, float rest, bool reflecting = false);
/// A flame that burns for as long as it is shown.
Object& flame(Object& owner, const Mount& mount, float length);
/// Launches small rammers that are not counted.
EnemyFire_Dron& droneBay(Object& owner, const Mount& mount, int count, float first, float interval);

/// Templates for a place on the edge of the screen; unturned, they strike straight down from the top edge. They play
/// once, as soon as they are shown.
Template rocketStrike(bool tracking);
Template laserStrike(bool tracking);

}  // namespace parts
