/*
 * Assembles the planes and drones that fly in a run from their catalogue entries. A plane has a
 * root that moves, collides and carries the guns, and a model beneath it that banks and rolls, so
 * turning the picture leaves the aim alone. addPlane makes the root, model and Player first, since
 * armPlane then fills that Player with muzzles, shot templates, sounds and effects. A drone entry
 * becomes one object with two pictures, one set of rules and one shared list of launch points.
 */
#include "scene/templates/craft/flying_craft.h"

#include <cmath>

#include "player/airplane_moving.h"
#include "player/plane_shadow.h"
#include "player/planes.h"
#include "player/player.h"
#include "player/player_drone.h"
#include "player/skills/flame.h"
#include "scene/templates/craft/ammunition.h"
#include "scene/templates/craft/catalogue.h"
#include "scene/templates/craft/pyrotechnics.h"
#include "world/layers.h"

namespace craft {
namespace {

constexpr float planeWidth = 1.75F;
constexpr float droneWidth = 0.72F;
// The circle is 0.6 across, about a third of the picture's width, so shots may graze the wings
// without a hit.
constexpr float hitRadius = 0.3F;

/// The plane comes in low under the camera, rolls once, overshoots and settles.
Animation flyIn(Object& model) {
    // By share 0.6 the plane has risen from y -5 and depth -13 to depth 0. The settling starts at
    // 0.5, before the approach ends, which blends the two moves, and it brings y to 0.5 - 4.5 =
    // -4. The shares passed to eased run below 0 and above 1, so this relies on eased holding its
    // end values.
    return {"FlyIn", 2.4F, [&model](Object& plane, float share) {
                const float approach = eased(Ease::InOutSine, share / 0.6F);
                const float settle = eased(Ease::InOutSine, (share - 0.5F) / 0.5F);
                plane.setPosition({0, mix(-5.F, 0.5F, approach) - 4.5F * settle, mix(-13.F, 0.F, approach)});
                // The roll runs from share 0.3 to 0.75, or 0.72 to 1.8 seconds. It ends on a full
                // 360 degrees, which leaves the model level.
                model.setLocalRotation(euler(0, 360 * eased(Ease::InOutQuad, (share - 0.3F) / 0.45F), 0));
            }};
}

void addShadow(Object& plane, Picture picture) {
    Object& holder = plane.add("ShadowHolder");
    holder.add<PlayerFollow_Shadow>();
    holder.add<PlayerShadow_Option>();
    // The same offset as the drones' shadows in addDrone, so the light seems to come from one side
    // for both.
    auto& shadow = holder.add("Shadow", {0.55F, -0.8F, 0}).add<Sprite>(picture, 0);
    shadow.size = {planeWidth * 0.8F, 0};
    shadow.color = Color::black.withAlpha(0.3F);
}

Object& addMuzzleFlashes(Object& mount, const PlaneDesign& design) {
    Object& flashes = mount.add("MainFlash").hide();
    Emission flash = swell("auras/muzzle", design.light, 0.5F, 0.3F, 0.1F);
    // A swell plays once by default; looping keeps the flash going for as long as the object is
    // shown.
    flash.loop = true;
    for (const Muzzle& gun : design.guns)
        emit(flashes.add("Flash", {gun.x, gun.y - 0.3F, 0}), order::Player - 1, {flash});
    return flashes;
}

Object& addPowerAura(Object& plane, Color light) {
    Object& aura = plane.add("PowerFlash").hide();
    Emission halo = swell("effects/glow", light.withAlpha(0.8F), 3.4F, 4.4F, 0.3F);
    halo.count = 2;
    halo.loop = true;
    emit(aura, order::Player - 1, {halo, wake("effects/spark", light, 18, 0.14F, 3, {0.9F, 0.4F})});
    return aura;
}

/// Phoenix burns what is ahead of it at intervals.
void addFlameThrower(Object& plane) {
    constexpr Vec2 reach{2, 7};
    Object& nozzle = plane.add("Burner", {0, 0.7F, 0});
    auto& burner = nozzle.add<PlayerSkill07_FireFlame>();
    burner.AS_Frie = nozzle.add<AudioSource>("sounds/flame", 0.6F);

    // The zone starts out shown but harmless, so that its timer is ready for the first burst.
    Object& zone = nozzle.add("Reach");
    zone.setLayer(layers::PlayerSkill);
    // Moved forward by half its length of 7, so that the zone reaches ahead of the nozzle and not
    // behind the plane. The jet's sprite below uses the same offset and has to change with it.
    zone.add<Collider>(reach).offset = {0, reach.y / 2};
    zone.add<PlayerSkill07_FireFlameDamage>().OK_damage = false;
    burner.OBJ_damageColider = zone;

    // The jet reaches full length at share 0.1 and starts to fade at 0.9, which is 0.22 seconds at
    // either end of the 2.2. In between, only its width trembles, by up to 8 percent.
    const auto flare = [](Object& jet, float share) {
        const float strength = eased(Ease::OutCubic, share * 10);
        jet.setLocalScale({strength * (1 + 0.08F * std::sin(share * 150)), strength, 1});
        jet.appearance.alpha = clamp01(10 * (1 - share));
    };
    Object& jet = nozzle.add("Jet");
    jet.add<Animator>(Animation{"Burn", 2.2F, flare});
    burner.OBJ_FireEffect = jet;
    jet.add<Sprite>("weapons/flame_jet", order::PlayerShot + 1).offset = {0, reach.y / 2};
    // Speeds of 12 to 15 over lives of 0.35 to 0.5 seconds carry the fire 4.2 to 7.5 units, close
    // to the zone's length. Change them together, or the flames will not match where they hurt.
    emit(jet, order::PlayerShot + 2,
         {{.picture = "effects/fire",
           .count = 40,
           .loop = true,
           .life = {0.35F, 0.5F},
           .angle = {-8, 8},
           .speed = {12, 15},
           .size = 0.35F,
           .growth = 6,
           .spin = {-200, 200},
           .from = Color::white.withAlpha(0.8F),
           .to = fireLight.withAlpha(0),
           .blend = Blend::Normal}});
}

void armPlane(Player& player, int plane) {
    const PlaneDesign& design = planeDesigns[plane];
    Object& self = player.object();
    player.NUM_atk = design.attack;
    player.NUM_fireTime = design.fireTime;
    // The mount must exist before the muzzles and flashes, which are added under it so that they
    // move with it.
    player.gunMount = self.add("GunMount");
    player.POS_firePosition = addMuzzles(*player.gunMount, design.guns);
    player.POS_fireSkillPosition = addMuzzles(self.add("SkillPoints"), design.skillPoints);
    // The order counts: the muzzle flashes are entry 0 and the power aura is entry 1.
    player.OBJ_fireEffect = {addMuzzleFlashes(*player.gunMount, design), addPowerAura(self, design.light)};
    player.OBJ_pooledBullet[Player::MainBullet] = mainShot(plane);
    player.OBJ_pooledBullet[Player::PowerBullet] = powerShot(plane);
    player.OBJ_pooledBullet[Player::SkillObject] = ultimate(plane);
    player.OBJ_hitEffect = hitSpark(design.light, 0.9F);
    player.shotSound = formatText("sounds/shot_{0}", plane + 1);
    player.ultimateSound = self.add<AudioSource>(formatText("sounds/ultimate_{0}", plane + 1), 0.8F);
    player.missileSound = self.add<AudioSource>("sounds/missile", 0.2F);
    // Instantiated under the plane, so the flare goes where the plane goes.
    player.ultimateFlare = instantiate(
        burst(1.2F, {swell("auras/rays", design.light, 6, 30, 0.6F), swell("effects/glow", design.light, 16, 30, 0.4F),
                     shockwave(design.light, 36, 0.7F), sparks(design.light, 40, 7)}),
        self);
    if (plane == planes::Phoenix) addFlameThrower(self);
}

}  // namespace

Object& addPlane(Object& parent, int plane) {
    const PlaneDesign& design = planeDesigns[plane];
    Object& self = parent.add(design.name).hide();
    self.tag = tags::Player;
    self.setLayer(layers::Player);
    self.add<Collider>(hitRadius).solid = true;

    // Only the model banks, so that the guns stay level.
    Object& model = self.add("Model");
    // Player is added before the hull and the arming, because both store into it.
    auto& player = self.add<Player>();
    player.RD = addHull(model, planePicture(plane), planeWidth, design.nozzles, order::Player);
    self.add<AirplaneMoving>().OBJ_player = model;
    // The animation moves the root but rolls the model. It holds the model by reference, so the
    // model has to live as long as the plane.
    self.add<Animator>(flyIn(model));
    addShadow(self, planePicture(plane));
    armPlane(player, plane);
    return self;
}

Object& addDrone(Object& parent, int drone) {
    const DroneDesign& design = droneDesigns[drone];
    Object& self = parent.add(design.name).hide();
    for (const float side : {-1.F, 1.F}) {
        Object& wingman = self.add("Drone", {side * droneStation.x, droneStation.y, 0});
        addHull(wingman, dronePicture(drone), droneWidth, design.nozzles, order::Player).shadow = {0.55F, -0.8F};
    }
    auto& rules = self.add<PlayerDrone>();
    rules.NUM_atkDrone = design.attack;
    rules.OBJ_bullet = droneMissile(drone);
    // An attack above 6 earns the fiery hit. Swift at 7 gets it, while Halo at 5.6, Prism at 5.3
    // and Wasp at 1.6 make do with sparks.
    rules.OBJ_DroneHitEffect = design.attack > 6 ? fieryHit(design.light, 1.2F) : hitSpark(design.light, 1.2F);
    // The points hang from the pair's root, not from either drone, so their y of 0 lies 0.35 ahead
    // of the drones.
    rules.POS_missilePosition = addMuzzles(self, design.launchPoints);
    return self;
}

}  // namespace craft
