/*
 * Builds the hidden scenes that play when a plane drops its bomb, one per plane, and a shared
 * flash that comes after them in the list. addSorties walks a table of builders, gives each a
 * fresh parent with its sound and the plane's light, and collects the results by plane index. The
 * builders put together aircraft, storms or bombs from common helpers, and time their blasts by
 * delays counted from the moment of showing. Delays and animation lengths therefore have to agree
 * within a builder.
 */
#include "scene/templates/craft/sorties.h"

#include <cmath>

#include "scene/sounds.h"
#include "scene/templates/craft/catalogue.h"
#include "scene/templates/craft/pyrotechnics.h"
#include "world/enemies/enemy_move.h"
#include "world/layers.h"
#include "world/pickups/destroy_particles.h"

namespace craft {
namespace {

/// Sorties fly over the enemy but under the plane, which must never be lost from sight.
constexpr int skyOrder = order::Player - 8;
constexpr int blastOrder = order::Explosion + 2;
constexpr Vec3 screenMiddle{0, 2, 0};
constexpr Vec2 wholeScreen{6, 10};

/// Light, shockwaves and sparks across the whole screen, `delay` seconds after the object is shown.
void addDetonation(Object& parent, Color light, float delay) {
    // The sound and the particles take the same delay, so they strike together. The coloured ring
    // follows the white one by 0.1 seconds and reads as a second wave.
    Object& detonation = parent.add("Detonation", screenMiddle);
    soundWhenShown(detonation, "bomb", delay);
    emit(detonation, blastOrder + 1,
         {swell("effects/glow", light.withAlpha(0.6F), 40, 60, 0.25F, delay),
          swell("auras/rays", light.withAlpha(0.45F), 14, 40, 0.7F, delay),
          shockwave(Color::white.withAlpha(0.6F), 30, 0.45F, delay), shockwave(light, 28, 0.7F, delay + 0.1F),
          sparks(light, 90, 11, delay)});
}

void addFirestorm(Object& parent, int fires, float duration, float delay) {
    emit(parent.add("Firestorm", screenMiddle), blastOrder, {fireballs(fires, 3.6F, wholeScreen, duration, delay)});
}

Object& addAircraft(Object& sortie, Vec3 at, Picture picture, float width, const std::vector<Nozzle>& nozzles,
                    Color light) {
    Object& aircraft = sortie.add("Aircraft", at);
    for (const float side : {-0.46F, 0.46F}) {
        // The contrail is 8 long and centred 4 below its start, so its upper end meets the wing.
        // At a width of 4, it starts at y -0.8 and x 1.84 to either side.
        auto& contrail =
            aircraft.add("Contrail", {side * width, -0.2F * width - 4, 0}).add<Sprite>("auras/contrail", skyOrder);
        contrail.size = {0.9F, 8};
        contrail.color = mix(light, Color::white, 0.5F).withAlpha(0.7F);
    }
    addHull(aircraft, picture, width, nozzles, skyOrder).shadow = {1.2F, -1.8F};
    return aircraft;
}

/// Movers fly against their up axis, so ours have a negative speed.
void addMover(Object& aircraft, float speed) {
    aircraft.add<Body>();
    aircraft.add<EnemyMove>().NUM_speed = -speed;
}

void bomberWing(Object& sortie, Color light) {
    for (const Vec3 at : {Vec3{0, 0, -3}, Vec3{3.2F, 0, -1}, Vec3{-3.2F, 0, -1}, Vec3{2.6F, 0, -2}}) {
        // The aircraft in the middle leads and is drawn 8 wide, the others 5.6. The test for x 0
        // is exact, so moving the leader sideways would shrink it.
        addAircraft(sortie, at, "sorties/bomber", at.x == 0 ? 8 : 5.6F,
                    {{0.107F, -0.165F, 0.045F}, {0.19F, -0.2F, 0.04F}}, light);
    }
}

// The storm reaches full size when share * 3 is 1, which is 0.8 seconds into its 2.4 and the
// moment of `strike`. Changing either length alone would part the blast from the gathering.
void cyclone(Object& sortie, Color light) {
    constexpr float strike = 0.8F;
    Object& storm = sortie.add("Storm", screenMiddle);
    storm.add<Animator>(Animation{"Gather", 2.4F, [](Object& self, float share) {
                                      self.setLocalScale(eased(Ease::OutCubic, share * 3) + share * 0.6F);
                                      // Alpha stays at 1 until share 0.55, about 1.3 seconds in,
                                      // and then falls to 0 at the end.
                                      self.appearance.alpha = clamp01(2.2F * (1 - share));
                                  }});
    // Two copies turn the same way at different rates, the inner one about twice as fast, which
    // gives the storm depth.
    addSpinner(storm, "sorties/cyclone", 22, 1.3F, blastOrder - 1).color = light.withAlpha(0.75F);
    addSpinner(storm, "sorties/cyclone", 12, 0.6F, blastOrder - 1).color = light.withAlpha(0.8F);
    emit(sortie.add("Lightning", screenMiddle), skyOrder,
         {{.picture = "sorties/lightning",
           .count = 34,
           .delay = 0.35F,
           .duration = 1.2F,
           .life = {0.12F, 0.2F},
           .area = {5, 8},
           .speed = 0.1F,
           .size = {2.4F, 4},
           .alongPath = true,
           .to = light.withAlpha(0.3F)}});
    addDetonation(sortie, light, strike);
}

void strikeWing(Object& sortie, Color light) {
    for (int i = 0; i < 4; ++i) {
        Object& jet = addAircraft(sortie, {0, 0, 0}, "sorties/striker", 4, {{0.06F, -0.41F, 0.075F}}, light);
        // The four jets are added at the same point with nothing here to spread them. The first
        // pair flies at 34 and the second at 28, so the pairs draw apart by 6 units a second.
        addMover(jet, i < 2 ? 34 : 28);
        emit(jet, skyOrder - 1, {wake("effects/spark", light, 30, 0.3F, 9, {1.6F, 0.5F})});
    }
}

void blockbuster(Object& sortie, Color light) {
    // Two crossed pictures keep some body as the bomb spins.
    Object& bomb = sortie.add("Bomb");
    for (const float turn : {0.F, 90.F}) {
        Object& side = bomb.add("Side");
        // The half turn about z turns the picture upside down, and the turn about y sets the
        // second picture across the first.
        side.setLocalRotation(euler(0, turn, 180));
        side.add<Sprite>("sorties/blockbuster", skyOrder).size = {2.2F, 0};
    }
    // The blast has its own object and a delay of 0, so it goes off when that object is shown and
    // does not depend on how long the bomb falls.
    Object& blast = sortie.add("Blast");
    // Starting from a small spot within 0.05 seconds, and at speeds in a narrow band, these
    // fireballs spread as a ring. The slower 26 fill its middle.
    Emission front = fireballs(70, 3.6F, {0.5F, 0.5F}, 0.05F);
    front.speed = {17, 21};
    front.life = {0.8F, 1.1F};
    emit(blast.add("Fireball", screenMiddle), blastOrder, {front, fireballs(26, 8, {2, 2}, 0.7F)});
    addDetonation(blast, light, 0);
}

void warhead(Object& sortie, Color light) {
    Object& rocket = sortie.add("Warhead");
    // The rocket gets a Body but no mover, unlike the jets and the flagship.
    rocket.add<Body>();
    addHull(rocket, "sorties/warhead", 3, {{0, -1.07F, 0.3F}, {0.23F, -0.98F, 0.14F}}, skyOrder).shadow = {1.2F, -1.8F};
    emit(rocket.add("Wake", {0, -3.4F, 0}), skyOrder - 1, {wake("effects/glow", light, 40, 4, 10, {0.6F, 0.2F})});
    // Four rings shrink from 26 to 1. The last starts by 0.2 seconds and lives 0.28, so they have
    // closed by 0.48, and the star core starts at 0.43 to burst out just as they meet.
    Emission collapse = swell("effects/ring", light, 26, 1, 0.28F);
    collapse.count = 4;
    collapse.duration = 0.2F;
    collapse.fadeIn = 0.5F;
    emit(sortie.add("Collapse", screenMiddle), blastOrder + 2,
         {collapse, swell("weapons/star_core", light.withAlpha(0.6F), 6, 34, 0.9F, 0.43F)});
}

void diveBombs(Object& sortie, Color light) {
    for (int i = 0; i < 6; ++i) {
        Object& bomb = sortie.add("Bomb");
        // 163 degrees is 17 short of straight down: three bombs point down to the left and three
        // down to the right.
        bomb.setLocalRotation(euler(0, 0, i < 3 ? 163 : -163));
        bomb.add<Sprite>("sorties/dive_bomb", skyOrder).size = {1.2F, 0};
        emit(bomb.add("Wake", {0, -1.3F, 0}), skyOrder - 1, {wake("effects/glow", light, 24, 1.8F, 6)});
    }
    // The firestorm breaks out 0.02 seconds after the detonation, so the flash covers its start.
    addFirestorm(sortie, 44, 0.6F, 0.36F);
    addDetonation(sortie, light, 0.34F);
}

void greatPhoenix(Object& sortie, Color light) {
    Object& bird = sortie.add("Phoenix");
    Object& wings = bird.add("Wings", {0, 2, 0});
    wings.add<Sprite>("weapons/firebird", skyOrder).size = {13.5F, 0};
    // The beat scales the wings alone, so the wakes on the bird keep their width. The scale runs
    // between 0.84 and 1, and the cosine starts and ends at its peak, so the loop is smooth.
    wings.add<Animator>(Animation{"Beat", 0.5F,
                                  [](Object& self, float share) {
                                      self.setLocalScale({0.92F + 0.08F * std::cos(share * 2 * engine::pi), 1, 1});
                                  },
                                  true});
    emit(bird, skyOrder - 1,
         {wake("effects/fire", fireLight.withAlpha(0.55F), 70, 4.4F, 13, {5.5F, 1.5F}),
          wake("effects/spark", light, 60, 0.3F, 18, {6, 3})});
    addDetonation(sortie, light, 0.5F);
}

void flagship(Object& sortie, Color light) {
    Object& ship = sortie.add("Flagship");
    addMover(ship, 12);
    Object& deck = ship.add("Deck", {0, -1.4F, 0});
    addHull(deck, "sorties/flagship", 10, {{0.1F, -0.46F, 0.085F}, {0.238F, -0.42F, 0.07F}, {0.361F, -0.366F, 0.05F}},
            skyOrder)
        .shadow = {1.4F, -2};
    // z is not a depth here but the width of the gun's beam, which also sets the size of its
    // flare: the middle gun's 2.8 gives a flare that shrinks from 7.28 to 4.48.
    for (const Vec3 gun : {Vec3{0, 2.4F, 2.8F}, Vec3{-2.38F, 2, 1.2F}, Vec3{2.38F, 2, 1.2F}, Vec3{-3.6F, 0.5F, 0.8F},
                           Vec3{3.6F, 0.5F, 0.8F}}) {
        Object& muzzle = deck.add("Beam", {gun.x, gun.y, 0});
        auto& beam = muzzle.add<Sprite>("effects/beam", skyOrder - 1);
        beam.size = {gun.z, 30};
        // Half the beam's length, so that it starts at the muzzle and reaches up the screen.
        beam.offset = {0, 15};
        beam.color = light;
        beam.blend = Blend::Additive;
        Emission flare = swell("effects/flash", Color::white, gun.z * 2.6F, gun.z * 1.6F, 0.12F);
        flare.count = 2;
        flare.loop = true;
        emit(muzzle, skyOrder + 2, {flare});
    }
    // Added to the sortie and not to the ship, so the blast stays in the middle of the screen. At
    // a speed of 12 the ship covers about 10 units in the 0.85 seconds before it.
    addDetonation(sortie, light, 0.85F);
}

}  // namespace

Refs<Object> addSorties(Object& parent) {
    // The rows follow the order of planeDesigns. If `count` grows without a new row here, the
    // missing builder is null and the loop below would call it.
    static constexpr struct {
        void (*build)(Object&, Color);
        const char* sound;
    } designs[count] = {{bomberWing, "take_off"},   {cyclone, "laser_charge"}, {strikeWing, "take_off"},
                        {blockbuster, "bomb_drop"}, {warhead, "take_off"},     {diveBombs, "bomb_drop"},
                        {greatPhoenix, "flame"},    {flagship, "laser"}};
    Refs<Object> sorties;
    for (int plane = 0; plane < count; ++plane) {
        Object& sortie = parent.add(formatText("Sortie{0}", plane + 1)).hide();
        // The sound starts whenever the sortie is shown, so whoever shows it need not play
        // anything.
        sortie.add<AudioSource>(formatText("sounds/{0}", designs[plane].sound)).playOnEnable = true;
        designs[plane].build(sortie, planeDesigns[plane].light);
        sorties.emplace_back(sortie);
    }
    Object& flash = parent.add("BombFlash").hide();
    // Two seconds outlast the firestorm, which ends by 0.7 + 0.55 = 1.25, and the detonation's
    // sparks, which live for at most 1.08.
    flash.add<DestroyParticles>(2.F);
    addFirestorm(flash, 80, 0.7F, 0);
    addDetonation(flash, fireLight, 0);
    // The flash has to go in last: it sits at index `count`, and the sorties before it keep their
    // plane's index.
    sorties.emplace_back(flash);
    return sorties;
}

}  // namespace craft
