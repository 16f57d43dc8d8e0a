/*
 * Builds the two covers for a change of scene: a full-screen image, clear and disabled at first,
 * and a pair of doors driven by two animations. Both animations go through poseDoors, which turns
 * one opening value into the doors' places and visibility.
 */
#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/stage/stage_screens.h"

namespace {

/// The stage start plays both animations from here.
constexpr float coverLeadIn = 0.25F;

// An opening of 0 puts the doors at 580 and -580. Being 1400 high, they then overlap by 240 in the
// middle. At 1 they stand at 2000 and -2000 and are switched off. The child indexes follow the
// build order below.
void poseDoors(Object& cover, float opening) {
    Object& doors = cover.child(0).setActive(opening < 1);
    const float y = 580 + opening * 1420;
    doors.child(0).setLocalPosition({0, y, 0});
    doors.child(1).setLocalPosition({0, -y, 0});
}

// Stretches the time after the lead-in over the whole pose: 0.25 gives 0, 0.625 gives 0.5 and 1
// gives 1.
float afterLeadIn(float t) { return (t - coverLeadIn) / (1 - coverLeadIn); }

}  // namespace

void buildScreenCover(Object& canvas, GameMnger& gm) {
    Object& fade = kit::group(canvas, "SceneFade", {0, 0}, kit::screenSize);
    gm.IMG_ScenesChange = fade.add<Image>(Picture{}, Color::clear);
    gm.IMG_ScenesChange->setEnabled(false);

    Object& cover = canvas.add("ScreenCover");
    // The doors are hidden through this inner group, so the cover that carries the animator stays
    // active.
    const auto doors = kit::group(cover, "Doors", {0, 0}, kit::screenSize).hide();
    doors->add<Blocker>();
    for (const float turn : {0.F, 180.F}) kit::image(doors, "Door", "hud/door", {0, 0}, {1440, 1400}).turned(turn);

    auto& animator = cover.add<Animator>();
    animator.autoplay = false;
    animator.add({"Scene_Moving_Close", 1, [](Object& self, float t) {
                      // Never quite open, so that the doors block presses from their first step.
                      poseDoors(self, 0.99F * (1 - eased(Ease::OutBounce, afterLeadIn(t))));
                  }});
    animator.add({"Scene_Moving_Open", 0.7F,
                  [](Object& self, float t) { poseDoors(self, eased(Ease::InCubic, afterLeadIn(t))); }});
    gm.screenCover = animator;
}
