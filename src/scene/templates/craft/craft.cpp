/*
 * Fills the game manager with the planes, drones, bomb sorties and player effects of a run, and
 * builds the larger show models for the canvas. Everything for the run hangs from one "Craft"
 * object, and the manager's slots share the catalogue's index, so slot i is the same craft in each
 * array. Effects are instantiated once here and kept as hidden objects that play when shown. The
 * show models reuse the catalogue's hulls but carry no rules, guns or colliders.
 */
#include "scene/templates/craft/craft.h"

#include <cmath>

#include "core/game_mnger.h"
#include "scene/features.h"
#include "scene/sounds.h"
#include "scene/templates/craft/catalogue.h"
#include "scene/templates/craft/flying_craft.h"
#include "scene/templates/craft/pyrotechnics.h"
#include "scene/templates/craft/sorties.h"
#include "scene/templates/effects/explosions.h"
#include "world/layers.h"

namespace craft {
namespace {

constexpr Color shieldLight = Color::hex(0x7FDCFF);
constexpr Color healLight = Color::hex(0x62F08C);

// Layers fire, smoke and wreckage into one burst. The count of fireballs grows with the duration:
// 0.25 seconds gives 14 and 1 second gives 26. The lifetime has to outlast the smoke, which ends
// by 0.1 + duration + 1.4 and so leaves 0.1 seconds to spare.
Template greatBlast(float size, float duration) {
    // Smoke starts as fireballs and keeps their drag, growth, spin and blend. What follows
    // replaces the picture, life and colours, and the delay of 0.1 lets the fire show first.
    Emission smoke = fireballs(10, size, Vec2{size / 3}, duration, 0.1F);
    smoke.picture = "effects/soot";
    smoke.life = {0.9F, 1.4F};
    smoke.from = Color::hex(0x4A3C44, 0.9F);
    smoke.to = smoke.from.withAlpha(0);
    Emission wreckage = sparks(Color::white, 16, size);
    wreckage.picture = "effects/debris";
    wreckage.life = {0.8F, 1.4F};
    wreckage.size = {0.3F, 0.3F + 0.08F * size};
    wreckage.spin = {-500, 500};
    wreckage.from = lastingWhite;
    wreckage.blend = Blend::Normal;
    return burst(duration + 1.6F,
                 {smoke, wreckage, fireballs(10 + static_cast<int>(duration * 16), size, Vec2{size / 2.5F}, duration),
                  swell("effects/starburst", lastingWhite, size * 3, size * 2, 0.2F),
                  shockwave(fireLight, size * 4, 0.6F), sparks(fireLight, 40, size * 1.5F)});
}

// Unlike a burst, the bubble gets no lifetime, so it stays until something hides it. Its ring
// shrinks from 7 to 2.4 and seems to close into the shield, which is 2.6 wide.
Object& addShieldBubble(Object& parent) {
    Object& bubble = parent.add("Shield").hide();
    addSpinner(bubble, "auras/shield", 2.6F, -8, order::Player + 3);
    emit(bubble, order::Player + 3, {swell("effects/ring", shieldLight, 7, 2.4F, 0.25F)});
    return bubble;
}

void buildPlaneEffects(GameMnger& gm, Object& parent) {
    const auto place = [&](const Template& effect) -> Object& { return instantiate(effect, parent); };
    // RevivalBurst has to stay the highest index used below, since it sets the size.
    gm.Eff_playerExplosion.resize(RevivalBurst + 1);
    gm.Eff_playerExplosion[DeathBlast] = place(greatBlast(2.6F, 0.25F));
    gm.Eff_playerExplosion[MissileBlast] = place(fieryHit(fireLight, 1.6F));
    gm.Eff_playerExplosion[BossDeathBlast] = place(greatBlast(7, 1));
    gm.Eff_playerExplosion[BossArmourBlast] = place(greatBlast(3.6F, 0.3F));
    gm.Eff_playerExplosion[RevivalBurst] =
        place(burst(1.2F, {swell("auras/rays", Color::hex(0xFFE9A0), 4, 14, 0.9F), shockwave(shieldLight, 16, 0.7F),
                           swell("effects/glow", Color::white, 6, 9, 0.5F), sparks(shieldLight, 30, 4)}));

    gm.Eff_shieldOn = addShieldBubble(parent);
    // The swell starts at 2.6, the bubble's own width, so it takes over from the bubble without a
    // jump.
    gm.Eff_shieldOff =
        place(burst(0.6F, {swell("auras/shield", Color::white, 2.6F, 4.4F, 0.35F), sparks(shieldLight, 24, 2.6F)}));
    // The last plus sign appears by 0.8 seconds and lives for 0.7, so it is gone before the burst
    // ends at 1.6.
    gm.Eff_HpItem = place(burst(1.6F, {swell("effects/glow", healLight, 4, 5, 1),
                                       shockwave(healLight, 4, 0.5F),
                                       {.picture = "auras/plus",
                                        .count = 14,
                                        .duration = 0.8F,
                                        .life = 0.7F,
                                        .area = {1, 0.7F},
                                        .angle = 0,
                                        .speed = {1, 2.4F},
                                        .size = {0.2F, 0.4F},
                                        .from = healLight,
                                        .to = healLight.withAlpha(0),
                                        .blend = Blend::Normal}}));
    // These two calls dereference the slots, so they must come after the assignments.
    soundWhenShown(*gm.Eff_shieldOn, "shield_on");
    soundWhenShown(*gm.Eff_HpItem, "heal");
    gm.Eff_bombGet = place(burst(0.8F, {shockwave(fireLight, 4.4F, 0.5F), sparks(fireLight, 16, 2),
                                        swell("items/bomb", Color::white, 1, 2.8F, 0.6F)}));
}

/// Adds a child that bobs by `height` canvas units.
Object& addHovering(Object& parent, Vec3 at, float height, float phase) {
    Object& hovering = parent.add("Hover", at);
    // The position is written afresh from `at` on each step, so anything else that moves the
    // hovering child is overwritten; move its parent instead. The lambda copies its values because
    // it outlives this call.
    hovering.add<Animator>(Animation{"Hover", 3.6F,
                                     [=](Object& self, float share) {
                                         const float wave = std::sin((share + phase) * 2 * engine::pi);
                                         self.setLocalPosition(at + Vec3{0, height * wave, 0});
                                     },
                                     true});
    return hovering;
}

}  // namespace
}  // namespace craft

void scene::buildCraft(GameMnger& gm) {
    Object& sky = currentScene().root().add("Craft");
    for (int i = 0; i < craft::count; ++i) {
        gm.OBJ_AllPlayer[i] = craft::addPlane(sky, i);
        gm.OBJ_DroneGamePlay[i] = craft::addDrone(sky, i);
        // Picture names count from 1 while the slots count from 0, so slot 0 takes pieces/plane1.
        gm.IMG_AirplanePiece[i] = formatText("pieces/plane{0}", i + 1);
        gm.IMG_DronePiece[i] = formatText("pieces/drone{0}", i + 1);
    }
    // One sortie per plane in catalogue order, and then the shared flash in the last place.
    gm.Eff_playerBomb = craft::addSorties(sky);
    craft::buildPlaneEffects(gm, sky);
}

// `plane` indexes the table unchecked, so it must lie between 0 and 7.
Object& addPlaneModel(Object& parent, int plane) {
    const craft::PlaneDesign& design = craft::planeDesigns[plane];
    Object& model = parent.add(formatText("{0}Model", design.name));
    craft::addHull(craft::addHovering(model, {0, 0, 0}, 14, 0), craft::planePicture(plane), 720, design.nozzles, 0);
    return model;
}

Object& addDroneModel(Object& parent, int drone) {
    const craft::DroneDesign& design = craft::droneDesigns[drone];
    Object& model = parent.add(formatText("{0}Model", design.name));
    for (const float side : {-1.F, 1.F}) {
        // The phases are 0.35 and 0.65 of a cycle, so the two drones bob in opposition: one starts
        // about 14.6 units up and the other as far down.
        craft::addHull(craft::addHovering(model, {side * 400, -330, 0}, 18, 0.5F + side * 0.15F),
                       craft::dronePicture(drone), 210, design.nozzles, 0);
    }
    return model;
}
