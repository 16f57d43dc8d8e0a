/*
 * Assembles two enemy strikes, a rocket and a laser, as templates: functions that fill an object
 * handed to them. Each adds the component that runs the strike first, then builds the lane, the
 * sign and the harmful parts, and passes them over through that component's fields. The rocket,
 * the beams and the effects start hidden, while the warnings are built shown. The tracking flag is
 * captured by value, so a template can run long after its factory has returned.
 */
#include "world/projectiles/strikes.h"

#include "scene/sounds.h"
#include "scene/templates/enemies/parts.h"

namespace {

// The sprite is one unit square and the scale stretches it, so the lane is 1.2 wide and 60 long,
// centred on the strike.
Object& addLane(Object& strike, float alpha) {
    Object& lane = strike.add("Lane");
    auto& sprite = lane.add<Sprite>("effects/warning_lane", order::Warning);
    sprite.size = {1, 1};
    sprite.color = {1, 0, 0, alpha};
    lane.setLocalScale({1.2F, 60, 1});
    return lane;
}

/// A sign that throbs just inside the screen, clear of the read-outs, and stays upright whichever way the strike goes.
Object& addSign(Object& strike, Picture art) {
    Object& sign = strike.add("Sign", {0, -2.6F, 0});
    sign.add<Sprite>(art, order::EnemyShot);
    sign.add<Animator>(Animation{.name = "Throb",
                                 .duration = 0.4F,
                                 .pose =
                                     [](Object& self, float share) {
                                         // Set on every pose rather than once, because the strike
                                         // can turn while the sign is on show.
                                         self.setRotation({1, 0, 0, 0});
                                         // The scale runs from 0.85 through 1.1 at half time back
                                         // to 0.85, so the loop closes without a jump.
                                         self.setLocalScale(1.1F - 0.5F * std::abs(share - 0.5F));
                                     },
                                 .loop = true});
    return sign;
}

// The beam is 26 long and centred 10 below the strike, so it reaches from 3 above it to 23 below.
Object& addStrikeBeam(Object& strike, Picture art, float width, int drawOrder) {
    Object& beam = strike.add("Beam", {0, -10, 0}).hide();
    beam.add<Sprite>(art, drawOrder).size = {width, 26};
    return beam;
}

}  // namespace

namespace parts {

Template rocketStrike(bool tracking) {
    return [tracking](Object& self) {
        self.name = "RocketStrike";
        auto& strike = self.add<BulletRocket>();
        // Alpha 0 makes this lane fully transparent at first, unlike the laser's, which starts at
        // 0.8.
        strike.OBJ_laserImg = addLane(self, 0);
        strike.OBJ_icon = strike.OBJ_WarningIcon = addSign(self, "effects/warning");
        strike.OK_MovingRocket = tracking;
        strike.OK_SideMove = true;

        Object& rocket = self.add("Rocket", {0, 2.5F, 0}).hide();
        rocket.tag = tags::Rocket;
        rocket.setLayer(layers::Rocket);
        // The half turn points the picture's top down the strike. Offsets of its children turn
        // with it, so the exhaust at -0.65 ends up above the rocket, behind its nose.
        rocket.setLocalRotation(euler(0, 0, 180));
        rocket.add<Sprite>("missiles/rocket", order::EnemyShot);
        rocket.add<Body>();
        rocket.add<Collider>(Vec2{0.45F, 1.2F});
        rocket.add<BulletRocket_Hit>();
        exhaust(rocket, {0, -0.65F}, 2.8F, order::EnemyShot - 1).setLocalRotation(euler(0, 0, 180));
        strike.OBJ_rocket = rocket;
    };
}

Template laserStrike(bool tracking) {
    return [tracking](Object& self) {
        self.name = "LaserStrike";
        auto& strike = self.add<BulletRocket_Laser>();
        strike.AS_Rocket = self.add<AudioSource>("sounds/laser");
        strike.OK_playerFollow = tracking;
        soundWhenShown(self.add("Charge"), "laser_charge", 0.4F);
        strike.OBJ_icon = addSign(self, "effects/warning_beam");
        // The lane stays after the strike unless something hides it: it goes with the sign.
        Object& warning = self.add("Warning");
        // Both parents stand at the strike's origin, so the sign keeps its place. This must come
        // before OBJ_icon is pointed at the group.
        strike.OBJ_icon->setParent(warning, false);
        strike.OBJ_laserImg = addLane(warning, 0.8F);
        strike.OBJ_icon = warning;

        strike.OBJ_laser = addStrikeBeam(self, "effects/beam_hot", 2.2F, order::EnemyShot);
        strike.OBJ_laser->setLayer(layers::RocketLaser);
        // The collider is 0.7 narrower than the picture, which leaves a harmless rim of 0.35 on
        // either side. The second beam has no collider and is only drawn over this one.
        strike.OBJ_laser->add<Collider>(Vec2{1.5F, 26});
        strike.OBJ_laser2 = addStrikeBeam(self, "effects/beam", 1.8F, order::EnemyShot + 1);

        strike.OBJ_startEffect = self.add("Flare").hide();
        strike.OBJ_startEffect->add<Particles>(Emission{.picture = "effects/flash",
                                                        .count = 1,
                                                        .life = 0.5F,
                                                        .speed = 0,
                                                        .size = 7,
                                                        .from = Color::hex(0xffc2e0)},
                                               order::EnemyShot + 2);
        strike.OBJ_endEffect = self.add("Embers", {0, -10, 0}).hide();
        strike.OBJ_endEffect->add<Particles>(Emission{.picture = "effects/glint",
                                                      .count = 40,
                                                      .life = {0.3F, 0.7F},
                                                      .area = {0.8F, 11},
                                                      .size = {0.2F, 0.45F},
                                                      .from = Color::hex(0xffc2e0)},
                                             order::EnemyShot);
    };
}

}  // namespace parts
