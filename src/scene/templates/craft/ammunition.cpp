/*
 * Builds the player's shots and drone missiles as templates. shot() makes the common base of
 * sprite, body, collider and bullet. The templates call it first and then adjust what it made or
 * add components for a certain plane or drone, so that order must be kept.
 */
#include "scene/templates/craft/ammunition.h"

#include "player/planes.h"
#include "scene/templates/craft/catalogue.h"
#include "scene/templates/craft/pyrotechnics.h"
#include "world/layers.h"
#include "world/projectiles/bullet.h"
#include "world/projectiles/homing_missiles.h"
#include "world/projectiles/shape_modifiers.h"
#include "world/projectiles/speed_modifiers.h"

namespace craft {
namespace {

// The order counts: these values index droneDesigns, and droneMissile compares against Swift.
enum Drone { Pip, Anvil, Swift, Wasp, Lantern, Prism, Sickle, Halo };

/// A tracer leaves the muzzle short and draws out behind its head, so that one volley runs into the next.
void addTracer(Object& shot) {
    Sprite& sprite = shot.get<Sprite>();
    const Vec2 size = sprite.picture.size() / engine::pixelsPerUnit;
    // The front end stays fixed while the length changes. For a sprite of length 1 with offset
    // -0.2 the head is at 0.3, and the offset runs from 0 to -0.65 as the length grows from 0.6 to
    // 1.9.
    const float head = sprite.offset.y + size.y / 2;
    shot.add<Animator>(Animation{"DrawOut", 0.1F, [&sprite, size, head](Object&, float share) {
                                     sprite.size = {size.x, size.y * mix(0.6F, 1.9F, share)};
                                     sprite.offset.y = head - sprite.size.y / 2;
                                 }});
}

Template gunShot(int plane, bool power) {
    // The picture is looked up once, when the template is made, not for each shot. File numbers
    // start at one, so plane 0 uses "weapons/main1".
    return [plane, picture = Picture(formatText("weapons/{0}{1}", power ? "power" : "main", plane + 1)),
            power](Object& self) {
        shot(self, picture, planeDesigns[plane].shotSpeed * (power ? 1.15F : 1));
        // Phoenix gets its slowing component on main and power shots alike, and never a tracer.
        if (plane == planes::Phoenix) {
            self.add<BulletSpeedDown_Player7>();
        } else if (!power) {
            addTracer(self);
        }
    };
}

}  // namespace

void shot(Object& self, Picture picture, float speed) {
    self.name = "Shot";
    self.setLayer(layers::PlayerBullet);
    const Vec2 size = picture.size() / engine::pixelsPerUnit;
    auto& sprite = self.add<Sprite>(picture, order::PlayerShot);
    sprite.color.a = 0.88F;
    sprite.offset.y = -size.y * 0.2F;
    self.add<Body>();
    // Narrow shots keep a minimum: a width of 0.3 would give 0.105 and is raised to 0.15, while a
    // width of 1 gives 0.35.
    self.add<Collider>(std::max(size.x * 0.35F, 0.15F));
    self.add<Bullet>().speed = speed;
}

Template mainShot(int plane) { return gunShot(plane, /*power=*/false); }
Template powerShot(int plane) { return gunShot(plane, /*power=*/true); }

Template droneMissile(int drone) {
    return [drone](Object& self) {
        const DroneDesign& design = droneDesigns[drone];
        shot(self, formatText("weapons/missile{0}", drone + 1), design.missileSpeed);
        // Name, layer and offset replace what shot() has just set; the picture is centred again,
        // so a turning missile pivots on its middle.
        self.name = "DroneMissile";
        self.setLayer(layers::PlayerMissile);
        self.get<Sprite>().offset = {0, 0};
        // Covers Pip, Anvil and Swift. The wake is drawn one order below the missile, and so
        // behind it.
        if (drone <= Swift)
            emit(self.add("Exhaust", {0, -0.35F, 0}), order::PlayerShot - 1,
                 {wake("effects/glow", design.light, 12, 0.55F, 1.3F)});
        if (design.homing > 0) {
            auto& seeker = self.add<HommingMissile_Player>();
            // The homing component takes the speed with the opposite sign to the bullet's.
            seeker.NUM_speed = -design.missileSpeed;
            seeker.NUM_homingSpeed = design.homing;
        }
        if (drone == Anvil) {
            auto& motor = self.add<BulletSpeedUp>();
            motor.NUM_bulletSpeed = design.missileSpeed;
            motor.NUM_endSpeed = 26;
            motor.NUM_speed = 3;
        } else if (drone == Lantern) {
            auto& growth = self.add<BulletScale>();
            growth.minScale = 0.7F;
            growth.maxScale = 1.8F;
        } else if (drone == Sickle) {
            // The plain sprite is switched off because the spinner draws the same picture, number
            // 7 for drone 6, turning.
            self.get<Sprite>().setEnabled(false);
            addSpinner(self, "weapons/missile7", 1.1F, -0.35F, order::PlayerShot);
        }
    };
}

}  // namespace craft
