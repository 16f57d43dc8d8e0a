/*
 * Turns descriptions of a boss's weapons into working guns and lasers. Each is written once, for
 * the left side, and mirrored for the right. A gun is seated on its parent, given a picture, and
 * set to aim, spin or swing; further barrels are added as its children, so they follow its motion.
 * Lasers share the seating and the picture.
 */
#include "scene/templates/bosses/battery.h"

#include "scene/templates/bosses/dressing.h"
#include "scene/templates/enemies/parts.h"
#include "world/enemies/simple_motion.h"

namespace bosses {
namespace {

constexpr float straightDown = 180;
constexpr float swingTime = 1.5F;

/// 1 on the left, for which patterns are written, and -1 on the right.
float mirror(Side side) { return side == Side::Left ? 1 : -1; }

// A mount's x is its distance outward from the middle, so a positive x lands at negative x for the
// left gun and at positive x for its twin. An angle of 20 becomes 200 on the left and 160 on the
// right.
parts::Mount seat(const Mount& mount, Side side, float angle) {
    return {.at = place({-mirror(side) * mount.at.x, mount.at.y}), .angle = straightDown + mirror(side) * angle};
}

/// Draws the gun, and gives the tip of its barrel.
Vec3 addPicture(Object& gun, const Mount& mount, int drawOrder) {
    // With no art the barrel has no length, so shots leave from the seat itself.
    if (mount.art.empty()) return Vec3{0};
    Object& picture = gun.add("Picture");
    const auto& sprite = picture.add<Sprite>("bosses/gun_" + mount.art, drawOrder);
    picture.setLocalScale(mount.size);
    picture.add<Deploy>();
    return {0, sprite.picture.size().y / 2 * mount.size / engine::pixelsPerUnit, 0};
}

parts::Burst burstOf(const Pattern& pattern, Side side) {
    parts::Burst burst{.shots = pattern.burst,
                       .first = pattern.delay + (side == Side::Right ? pattern.stagger : 0),
                       .interval = pattern.spacing,
                       .pause = pattern.rest};
    if (const auto* kind = std::get_if<missile::Kind>(&pattern.shot)) {
        burst.kind = *kind;
        burst.missile = true;
        return burst;
    }
    burst.kind = std::get<bullet::Kind>(pattern.shot);
    // Hooking shots have a handedness, so the right gun fires the opposite one to keep the pair
    // symmetrical.
    if (burst.kind == bullet::HookLeft && side == Side::Right) burst.kind = bullet::HookRight;
    return burst;
}

/// A shot that swings goes to one side of where it is pointed, so it is pointed half its swing to the other.
float swingAllowance(const Pattern& pattern) {
    using Shot = decltype(pattern.shot);
    // Comparing whole variants checks the type as well as the value, so a missile kind cannot pass
    // for a bullet kind with the same number.
    if (pattern.shot == Shot{bullet::Snake}) return -35;
    return pattern.shot == Shot{missile::Weaver} ? -30 : 0;
}

void addMotion(EnemyFire& gun, const Pattern& pattern, Side side) {
    gun.OK_homing = gun.OK_homingRealtime = pattern.aimed;
    gun.NUM_homingSpeed = 4;
    // Converts degrees a second into seconds for a full turn: a spin of 90 gives 4, negative on
    // the right. Zero means no spin and must not reach the division.
    if (pattern.spin != 0) parts::spin(gun.object(), mirror(side) * 360 / pattern.spin);
    if (pattern.swing == 0) return;
    auto& swing = gun.object().add<Rotate>();
    swing.OK_PingPong = true;
    // The gun is seated at one end of its arc, so it travels twice the swing. With a swing of 30
    // and no angle, the left gun goes from 150 to 210, centred on straight down.
    swing.Num_Z = mirror(side) * 2 * pattern.swing;
    swing.Num_speed = swingTime;
    swing.moveEase = Ease::InOutSine;
}

}  // namespace

Object& addGun(Object& parent, const Mount& mount, const Pattern& pattern, Side side, int drawOrder) {
    const parts::Burst burst = burstOf(pattern, side);
    EnemyFire& gun = parts::gun(parent, seat(mount, side, pattern.angle - pattern.swing), burst);
    const Vec3 tip = addPicture(gun.object(), mount, drawOrder);
    addMotion(gun, pattern, side);
    if (pattern.borrowed) gun.NUM_shotOffTime = 0.01F;
    if (!burst.missile && pattern.burst <= 2) gun.AS->setClip("sounds/enemy_shot_heavy");

    const auto ways = static_cast<float>(pattern.ways);
    const bool ring = pattern.spread == 0;
    for (int way = 0; way < pattern.ways; ++way) {
        const auto index = static_cast<float>(way);
        // A ring of 4 points to 0, 90, 180 and 270 degrees. A fan is centred on the gun's own
        // direction: 3 ways with a spread of 15 give -15, 0 and 15.
        const float bearing = ring ? index * 360 / ways : (index - (ways - 1) / 2) * pattern.spread;
        const Vec3 muzzle = euler(0, 0, bearing) * tip;
        const float angle = bearing + swingAllowance(pattern);
        if (way == 0) {
            gun.POS_firePosition->setLocalPosition(muzzle);
            gun.POS_firePosition->setLocalRotation(euler(0, 0, angle));
            continue;
        }
        // The other barrels repeat the same burst, and only the first makes a sound.
        parts::gun(gun.object(), {.at = muzzle, .angle = angle}, burst).OK_soundOff = true;
    }
    return gun.object();
}

Object& addLaser(Object& parent, const Mount& mount, const Beam& beam, Side side) {
    auto& laser = parts::laser(parent, seat(mount, side, beam.angle), beam.delay, beam.rest);
    laser.POS_firePosition->setLocalPosition(addPicture(laser.object(), mount, depth::Gun));
    laser.OK_homing = beam.aimed;
    // It aims until the beam comes, so it has to be slow enough to be left behind.
    laser.NUM_homingSpeed = 1.2F;
    return laser.object();
}

}  // namespace bosses
