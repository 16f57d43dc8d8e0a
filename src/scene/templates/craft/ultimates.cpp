/*
 * Builds the ultimate weapon of each plane as a template that runs on an empty object. `ultimate`
 * takes a plane number, picks the builder at that place in its table and passes it the light of
 * the plane's design. Two builders only make a shot and let it grow; the other six call `skill`,
 * which hides the object and gives it a layer, a body and a behaviour, and then they add
 * colliders, pictures and particles. The two escorts also go through `arm`, which mounts the
 * swinging guns. Callbacks stored on a behaviour run after the builder has returned, so they keep
 * copies of what they need.
 */
#include <cmath>

#include "player/skills/escorts.h"
#include "player/skills/player_dron_fire.h"
#include "player/skills/skill_shots.h"
#include "scene/templates/craft/ammunition.h"
#include "scene/templates/craft/catalogue.h"
#include "scene/templates/craft/pyrotechnics.h"
#include "world/layers.h"
#include "world/projectiles/shape_modifiers.h"

namespace craft {
namespace {

// A single factor fills all three axes, so the object keeps its proportions while it goes from
// `from` to `to`.
void grow(Object& self, float from, float to, float time) {
    auto& growth = self.add<BulletScaleUp>();
    growth.vec_minScale = Vec3{from};
    growth.vec_maxScale = Vec3{to};
    growth.time = time;
}

// Does the setup that the six behaviour-driven ultimates share, and returns the behaviour so that
// the builder can fill in the fields of its own type. The two hit effects are defaults: a builder
// may replace them afterwards, as `seeker` does with a larger blast for bullets. A new Skill type
// must have both effect fields, or the template will not compile.
template <class Skill>
Skill& skill(Object& self, const char* name, Color light) {
    self.name = name;
    self.hide().setLayer(layers::PlayerSkill);
    self.add<Body>();
    auto& behaviour = self.add<Skill>();
    behaviour.Eff_destroyBullet = hitSpark(light, 1);
    behaviour.Eff_destroyMissile = fieryHit(light, 1.2F);
    return behaviour;
}

// The order is one below PlayerShot, so the glow lies under the weapon's own pictures and
// particles, which start at PlayerShot.
void addGlow(Object& self, Color light, Vec2 size) {
    auto& glow = self.add("Glow").add<Sprite>("effects/glow", order::PlayerShot - 1);
    glow.size = size;
    glow.color = light.withAlpha(0.55F);
    glow.blend = Blend::Additive;
}

/// The escort comes out of a flash, and rakes the sky with a pair of barrels that sweep apart and across.
void arm(Escort& escort, Color light, Muzzle barrel, Picture bolt, float interval) {
    Object& self = escort.object();
    emit(self, order::Player + 5,
         {swell("effects/flash", Color::white, 9, 3, 0.35F), swell("effects/ring", light, 14, 1, 0.3F),
          shockwave(light, 12, 0.6F, 0.3F)});
    // The gun sits on its own child, so the whole mount can be handed to the escort as one object
    // to fire with.
    Object& mount = self.add("Gun");
    auto& gun = mount.add<PlayerDronFire>();
    gun.AS = mount.add<AudioSource>("sounds/shot_2", 0.25F);
    gun.NUM_beginningTime = 0.3F;
    gun.NUM_fireTime = interval;
    // The mirrored left barrel goes first and the given right one second. The sweep below counts
    // on that order when it gives the two opposite headings.
    gun.POS_firePosition = addMuzzles(mount, {{-barrel.x, barrel.y, -barrel.heading}, barrel});
    // The animation outlives this call, so the muzzle list and the barrel are captured by value.
    const auto sweep = [barrels = gun.POS_firePosition, barrel](Object& /*mount*/, float share) {
        // The factor runs between -0.7 and 1.3, so the barrels cross over for part of the cycle: a
        // heading of -19 swings from -24.7 to 13.3. It is 0.3 at both ends of the cycle, so a
        // repeat starts without a jump.
        const float heading = barrel.heading * (0.3F + std::sin(share * 2 * engine::pi));
        barrels[0]->setLocalRotation(euler(0, 0, -heading));
        barrels[1]->setLocalRotation(euler(0, 0, heading));
    };
    mount.add<Animator>(Animation{"Sweep", 0.9F, sweep, true});
    gun.OBJ_bullet = [bolt](Object& bullet) {
        shot(bullet, bolt, 24);
        bullet.tag = tags::EscortBullet;
    };
    escort.OBJ_fire = mount;
}

// The colour is unused, but the parameter has to stay: the table in `ultimate` holds builders of
// one signature.
void lances(Object& self, Color /*light*/) {
    shot(self, "weapons/lance", 32);
    grow(self, 0.45F, 1.25F, 0.2F);
}

void gunship(Object& self, Color light) {
    auto& escort = skill<PlayerSkill02>(self, "Gunship", light);
    addGlow(self, light, {7, 6});
    addHull(self, "sorties/escort", 3.8F, {{0.112F, -0.31F, 0.08F}}, order::Player - 4).shadow = {0.6F, -0.9F};
    arm(escort, light, {0.42F, 1.9F, -19}, "weapons/escort_bolt", 0.034F);
}

void crescent(Object& self, Color light) {
    skill<PlayerSkill03>(self, "Crescent", light);
    self.add<Collider>(Vec2{4.6F, 1.8F});
    self.add<Sprite>("weapons/crescent", order::PlayerShot + 2);
    addGlow(self, light, {8, 5});
    emit(self, order::PlayerShot, {wake("effects/spark", light, 40, 0.22F, 5, {2.3F, 0.4F})});
    grow(self, 0.4F, 1.45F, 0.3F);
}

void seeker(Object& self, Color light) {
    auto& missile = skill<PlayerSkill04>(self, "Seeker", light);
    missile.Eff_destroyBullet = fieryHit(light, 3);
    self.add<Collider>(0.4F);
    self.add<Sprite>("weapons/seeker", order::PlayerShot + 2).size = {0.7F, 0};
    // Flame and smoke hang on one child behind the missile, with the smoke one order below the
    // flame.
    Object& tail = self.add("Exhaust", {0, -0.7F, 0});
    emit(tail, order::PlayerShot + 1, {wake("effects/glow", fireLight, 16, 1.2F, 1.8F)});
    auto& smoke = tail.add<Trail>();
    smoke.picture = "effects/beam";
    smoke.order = order::PlayerShot;
    smoke.color = Color::hex(0xE8F4FF, 0.7F);
    smoke.duration = 0.6F;
    smoke.startWidth = 0.35F;
    smoke.endWidth = 0.9F;
}

void pulses(Object& self, Color /*light*/) {
    shot(self, "weapons/pulse", 19);
    grow(self, 0.3F, 1.4F, 0.7F);
}

void guardian(Object& self, Color light) {
    constexpr Vec2 barrier{8, 1.6F};
    constexpr float ahead = 1.7F;
    auto& escort = skill<PlayerSkill06>(self, "Guardian", light);
    // The box is 1.6 high and centred 1.7 ahead, so it covers 0.9 to 2.5 units in front of the
    // ship. The fire shield below repeats the same box and offset; change them together through
    // the two constants.
    self.add<Collider>(barrier).offset = {0, ahead};
    escort.OBJ_dron = self.add("Ship");
    escort.RD = addHull(*escort.OBJ_dron, "sorties/guardian", 4, {{0.153F, -0.225F, 0.08F}}, order::Player - 4);
    escort.RD->shadow = {0.6F, -0.9F};
    escort.OBJ_dron->add("Barrier", {0, 1.1F, 0}).add<Sprite>("auras/barrier", order::Player - 2).size = {8.6F, 0};
    escort.AS_Damage = self.add<AudioSource>("sounds/zap", 0.4F);
    escort.OBJ_FireShield = [barrier](Object& shield) {
        shield.setLayer(layers::FireShield);
        shield.add<Collider>(barrier).offset = {0, ahead};
    };
    arm(escort, light, {0.6F, 1.7F, -11}, "weapons/power6", 0.06F);
}

void firebird(Object& self, Color light) {
    auto& bird = skill<PlayerSkill07>(self, "Firebird", light);
    bird.Eff_hitSkill = fieryHit(light, 4);
    self.add<Collider>(Vec2{3.4F, 1.6F});
    self.add<Sprite>("weapons/firebird", order::PlayerShot + 2).size = {4.2F, 0};
    addGlow(self, fireLight, {7, 7});
    emit(self, order::PlayerShot, {wake("effects/fire", Color::white.withAlpha(0.6F), 18, 1, 4, {1.4F, 0.3F})});
}

void star(Object& self, Color light) {
    constexpr float radius = 3.6F;
    grow(self, 0.1F, 1, 0.5F);  // first, because it ends the tweens that it finds
    auto& orb = skill<PlayerSkill08>(self, "Star", light);
    // Uses the same radius as the star's own collider, so both cover the same circle.
    orb.OBJ_FireShield = [radius](Object& shield) {
        shield.setLayer(layers::FireShield);
        shield.add<Collider>(radius);
    };
    self.add<Collider>(radius);
    // The speeds differ in sign as well as size, so the two rings turn against each other while
    // rays and core turn together.
    addSpinner(self, "auras/rays", 14, 9, order::PlayerShot).color = light.withAlpha(0.55F);
    addSpinner(self, "weapons/star_core", 7, 9, order::PlayerShot).color.a = 0.85F;
    addSpinner(self, "weapons/star_ring", 8, -5, order::PlayerShot + 1);
    addSpinner(self, "weapons/star_ring", 5.4F, 3, order::PlayerShot + 1);
    emit(self, order::PlayerShot,
         {{.picture = "effects/ring",
           .count = 2,
           .loop = true,
           .life = 1.4F,
           .speed = 0,
           .size = 5,
           .growth = 2.8F,
           .from = light.withAlpha(0.6F),
           .to = light.withAlpha(0),
           .fadeIn = 0.2F},
          {.picture = "effects/glint",
           .count = 30,
           .loop = true,
           .life = {0.8F, 1.3F},
           .speed = {3, 6},
           .size = {0.3F, 0.7F},
           .growth = 0.3F}});
}

}  // namespace

// The plane must be from 0 to 7, because neither table checks its index, and it is only used when
// the template runs. The order of the builders has to match that of `planeDesigns`: plane 5 gets
// `guardian` in the light of design 5.
Template ultimate(int plane) {
    static constexpr std::array builders{lances, gunship, crescent, seeker, pulses, guardian, firebird, star};
    return [plane](Object& self) { builders[plane](self, planeDesigns[plane].light); };
}

}  // namespace craft
