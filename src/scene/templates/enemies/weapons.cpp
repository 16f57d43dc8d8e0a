/*
 * Builds enemy weapons: bullet and missile guns, lasers, flames and drone bays. The public
 * factories start from mountOn, directly or through addBurstGun, which gives a weapon object whose
 * first child is the muzzle; they then add the firing component and fill in its fields. The bullet
 * guns build on one another, each adding settings to what the simpler one returns. What comes back
 * is the live component or object, so a caller can still adjust it.
 */
#include "scene/templates/enemies/parts.h"

#include "world/enemies/homing_enemies.h"
#include "world/projectiles/munitions.h"
#include "world/waves/switches.h"

namespace {

constexpr Color dangerPink = Color::hex(0xff3d8b);

/// Just above the picture that the gun stands on.
int orderAbove(const Object& owner) {
    const Enemy* enemy = owner.findAbove<Enemy>();
    // Falls back to the general enemy order when there is no Enemy above or its RD is not set.
    return (enemy && enemy->RD ? enemy->RD->order : order::Enemy) + 2;
}

// The muzzle has to be the first child added, since the factories fetch it as child(0).
Object& mountOn(Object& owner, const parts::Mount& mount) {
    Object& weapon = owner.add("Gun", Vec3{mount.at, 0});
    weapon.setLocalRotation(euler(0, 0, mount.angle));
    // Half the picture's height, converted from pixels to units, puts the muzzle at the end of the
    // barrel. At 100 pixels per unit, a picture 60 high would put it 0.3 up. Without a picture it
    // stays on the mount point.
    weapon.add("Muzzle", {0, mount.turret ? mount.turret.size().y / engine::pixelsPerUnit / 2 : 0, 0});
    if (mount.turret) weapon.add<Sprite>(mount.turret, orderAbove(owner));
    return weapon;
}

// Shared by the gun components, which have most fields in common. A silent gun gets neither an
// audio source nor a muzzle flash, so its AS and OBJ_fireEffect stay as the component made them.
template <class Gun>
Gun& addBurstGun(Object& owner, const parts::Mount& mount, const parts::Burst& burst, bool silent = false) {
    Object& weapon = mountOn(owner, mount);
    auto& gun = weapon.add<Gun>();
    gun.POS_firePosition = weapon.child(0);
    gun.NUM_BulletType = burst.kind;
    gun.NUM_bullet = burst.shots;
    gun.NUM_beginningTime = burst.first;
    gun.NUM_fireTime = burst.interval;
    gun.SemiAutoShotTime = burst.pause;
    // These two fields exist only in some gun types, and the test is made at compile time. The
    // same burst.kind fills both type fields, so its meaning depends on burst.missile.
    if constexpr (requires { gun.OK_Missile; }) gun.OK_Missile = burst.missile;
    if constexpr (requires { gun.NUM_MissileType; }) gun.NUM_MissileType = burst.kind;
    gun.OK_soundOff = silent;
    if (silent) return gun;

    // A missile burst takes the missile sound even on a turret; the turret picture only decides
    // between the two shot sounds.
    gun.AS = weapon.add<AudioSource>(burst.missile  ? "sounds/missile"
                                     : mount.turret ? "sounds/enemy_shot_heavy"
                                                    : "sounds/enemy_shot");
    // The flash hangs from the muzzle, so it follows the gun as it turns.
    Object& flash = weapon.child(0).add("Flash", {0, 0.15F, 0}).hide();
    flash.add<Sprite>("effects/muzzle", order::Warning).blend = Blend::Additive;
    flash.add<SetActiveFalseObject>(0.07F);
    gun.OBJ_fireEffect = flash;
    return gun;
}

void addWarningLine(Object& weapon) {
    auto& line = weapon.add<Line>();
    line.picture = "effects/beam";
    line.color = dangerPink.withAlpha(0.85F);
    line.order = order::Warning;
    line.startWidth = line.endWidth = 0.14F;
}

Object& addBeamGlow(Object& owner) {
    Object& glow = owner.add("Glow").hide();
    glow.add<Particles>(Emission{.picture = "effects/flash",
                                 .count = 3,
                                 .loop = true,
                                 .life = 0.12F,
                                 .speed = 0,
                                 .size = {1.2F, 1.8F},
                                 .spin = {-300, 300},
                                 .from = Color::hex(0xffc2e0),
                                 .to = dangerPink.withAlpha(0.3F)},
                        order::EnemyShot + 1);
    return glow;
}

// Used as a template by droneBay. Body and homing sit on the outer object and the enemy itself on
// a child, so the half turn given to the craft does not turn the axes of the mover.
void buildDrone(Object& self) {
    self.name = "LaunchedDrone";
    self.add<Body>();
    auto& homing = self.add<Homming_Enemy>();
    homing.NUM_beginningTime = 0.7F;
    homing.NUM_speed = -3;
    homing.NUM_homingMoveSpeed = -5;
    homing.NUM_homingSpeed = 2;
    Object& craft = self.add("mite");
    craft.setLocalRotation(euler(0, 0, 180));
    parts::body(craft, {.art = "enemies/mite", .hp = 10, .size = {0.7F, 0}, .coins = 0}).OK_weapon = true;
    parts::exhaust(craft, {0, 0.3F}, 0.7F);
    // Nothing removes an uncounted enemy that leaves the play area. By now it is long gone.
    self.destroy(12);
}

}  // namespace

namespace parts {

EnemyFire& gun(Object& owner, const Mount& mount, const Burst& burst) {
    return addBurstGun<EnemyFire>(owner, mount, burst);
}

// An ordinary gun with aiming switched on; turret builds on this one in turn.
EnemyFire& aimedGun(Object& owner, const Mount& mount, const Burst& burst) {
    EnemyFire& fire = gun(owner, mount, burst);
    fire.OK_homing = true;
    return fire;
}

// Differs from aimedGun in the realtime flag and in a turn rate chosen by the caller.
EnemyFire& turret(Object& owner, const Mount& mount, const Burst& burst, float turnRate) {
    EnemyFire& fire = aimedGun(owner, mount, burst);
    fire.OK_homingRealtime = true;
    fire.NUM_homingSpeed = turnRate;
    return fire;
}

EnemyFire_Cross& burstTurret(Object& owner, const Mount& mount, const Burst& burst) {
    auto& fire = addBurstGun<EnemyFire_Cross>(owner, mount, burst);
    fire.OK_homing = true;
    fire.NUM_homingSpeed = 6;
    return fire;
}

// Spreads count guns evenly about the direction of the mount. The battery carries the turret
// picture, and the guns are added to it without pictures of their own. A count of zero leaves a
// mount with no guns.
Object& fan(Object& owner, const Mount& mount, int count, float step, const Burst& burst) {
    Object& battery = mountOn(owner, mount);
    const Vec3 barrel = battery.child(0).localPosition();
    for (int i = 0; i < count; ++i) {
        // Centres the spread on zero: five guns at step 10 stand at -20, -10, 0, 10 and 20, and
        // four at -15, -5, 5 and 15.
        const float angle = step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        // Turning the barrel offset by the same angle sets the muzzles on an arc around the mount.
        // Only the gun at count / 2 has sound and flash, so a volley is heard once: index 2 of
        // five, and also index 2 of four.
        addBurstGun<EnemyFire>(battery, {.at = euler(0, 0, angle) * barrel, .angle = angle}, burst, i != count / 2);
    }
    return battery;
}

// Shows its line of fire in one of two ways: a reflecting gun uses a Line on the weapon itself,
// any other a separate object that draws a trail.
EnemyFire_LaserLine& guideGun(Object& owner, const Mount& mount, const Burst& burst, bool reflecting) {
    auto& fire = addBurstGun<EnemyFire_LaserLine>(owner, mount, burst);
    fire.OK_homing = true;
    fire.NUM_homingSpeed = 6;
    fire.layerMask = {layers::Wall};
    if (reflecting) {
        fire.lineType = EnemyFire_LaserLine::LaserLineType::LaserLineReflect;
        // The Line goes on the gun's own object, and the early return keeps the trail object from
        // being built as well.
        addWarningLine(fire.object());
        return fire;
    }
    // Beside the gun, not on it: a gun that has not found a wall goes on turning.
    Object& head = owner.add("GuideLine").hide();
    // The line is the track this object leaves as it moves, and it lasts for the trail's duration
    // of 3.
    auto& trail = head.add<Trail>();
    trail.picture = "effects/beam";
    trail.color = dangerPink;
    trail.order = order::Warning;
    trail.duration = 3;
    trail.startWidth = trail.endWidth = 0.18F;
    head.add<SetActiveTrail>();
    head.add<BulletLaserLine>();
    fire.OBJ_LaserLine = head;
    return fire;
}

// Uses two lines, a warning on the weapon and the beam on a hidden child, so that one can be shown
// without the other.
EnemyFire_LaserShot& laser(Object& owner, const Mount& mount, float first, float rest, bool reflecting) {
    Object& weapon = mountOn(owner, mount);
    addWarningLine(weapon);
    auto& beam = weapon.add("Beam").hide().add<Line>();
    beam.picture = "effects/beam_hot";
    beam.order = order::EnemyShot;

    auto& fire = weapon.add<EnemyFire_LaserShot>();
    fire.AS = weapon.add<AudioSource>("sounds/laser");
    fire.POS_firePosition = weapon.child(0);
    fire.OBJ_fireEffect = addBeamGlow(weapon.child(0));
    // The end glow is a child of the weapon, not of the muzzle that holds the firing glow.
    fire.OBJ_endEffect = addBeamGlow(weapon);
    fire.laserShot_lr = beam;
    fire.NUM_beginningTime = first;
    fire.NUM_fireTime = rest;
    fire.LaserSize = reflecting ? 0.4F : 0.6F;
    fire.layerMask = {layers::Wall, layers::FireShield};
    // The player is in this mask but not in the one above, while fire shields are in both. Walls
    // join it only for a reflecting laser.
    fire.Shot_layerMask = {layers::Player, layers::FireShield};
    if (reflecting) {
        fire.AttackType = EnemyFire_LaserShot::LaserLineType::LaserShotReflect;
        fire.Shot_layerMask.add(layers::Wall);
    }
    return fire;
}

// Scales the jet and its hit areas from one length, so that what is seen and what burns stay
// matched.
Object& flame(Object& owner, const Mount& mount, float length) {
    Object& weapon = mountOn(owner, mount);
    Object& nozzle = weapon.child(0);
    Emission jet{.picture = "effects/fire",
                 .count = 30,
                 .loop = true,
                 .life = {0.45F, 0.6F},
                 .angle = {-6, 6},
                 .speed = length / 0.5F,
                 .size = {0.35F, 0.5F},
                 .growth = 3.2F,
                 .spin = {-200, 200},
                 .to = Color::hex(0xff3d6b, 0.15F),
                 .blend = Blend::Normal};
    nozzle.add<Particles>(jet, order::EnemyShot - 2);
    // The same emission becomes a bright core: fewer particles with shorter lives, reaching 0.5 to
    // 0.8 of the length and drawn over the first jet.
    jet.count = 12;
    jet.life = {0.25F, 0.4F};
    jet.blend = Blend::Additive;
    nozzle.add<Particles>(jet, order::EnemyShot - 1);

    // Centre and height together make the zone start at the nozzle and end at 0.9 of the length:
    // for 4, the centre is 1.8 and the height 3.6. The tip covers the end.
    Object& zone = nozzle.add("FlameZone", {0, length * 0.45F, 0});
    zone.setLayer(layers::EnemyFlame);
    zone.add<Collider>(Vec2{0.6F, length * 0.9F}).solid = true;
    zone.add<EnemyFire_FireShot>();
    // The billow at the tip is not solid: the plane itself notices that it has been scorched.
    Object& tip = nozzle.add("FlameTip", {0, length, 0});
    tip.setLayer(layers::EnemyFlame);
    tip.add<Collider>(0.4F);
    return weapon;
}

EnemyFire_Dron& droneBay(Object& owner, const Mount& mount, int count, float first, float interval) {
    Object& weapon = mountOn(owner, mount);
    auto& bay = weapon.add<EnemyFire_Dron>();
    bay.POS_firePosition = weapon.child(0);
    // The bay is given the building function itself, not a finished drone.
    bay.OBJ_Dron = buildDrone;
    bay.NUM_bullet = count;
    bay.StartTime = first;
    bay.Activetime = interval;
    return bay;
}

}  // namespace parts
