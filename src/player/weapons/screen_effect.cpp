/*
 * Two routines drive the power overlay: one lines up the streaks and pulses the glow without end,
 * the other fades both out and hides them. They write the same alpha, so each start stops the
 * other first.
 */
#include "core/game_mnger.h"
#include "player/weapons/plane_weapons.h"

void PlaneWeapons::showScreenEffect() {
    hideScreenEffect();
    start<&PlaneWeapons::ScreenEffect_Start>();
}

void PlaneWeapons::hideScreenEffect() {
    stop<&PlaneWeapons::ScreenEffect_Start>();
    stop<&PlaneWeapons::ScreenEffect_End>();
    GM->OBJ_PowShotImg->hide();
    GM->OBJ_ScreenEff->hide();
}

Routine PlaneWeapons::ScreenEffect_Start() {
    Object& streaks = GM->OBJ_ScreenEff->show();
    const auto alignX = [](Object& object, const Object& with) {
        object.setPosition({with.position().x, object.position().y, object.position().z});
    };
    streaks.appearance.alpha = 1;
    alignX(streaks, mainCamera().object());
    alignX(streaks.child(0), *GM->OBJ_GameplayUI_L);
    alignX(streaks.child(1), *GM->OBJ_GameplayUI_R);

    float& glow = GM->OBJ_PowShotImg->show().appearance.alpha;
    glow = 0;
    for (float step = 0.07F;;) {
        co_await seconds(0.05F);
        glow = clamp01(glow + step);
        // The glow climbs from 0 to 1, then swings: 0.93, 0.86, 0.79, 0.72, 0.65, and up again
        // from there.
        if (glow >= 1) step = -0.07F;
        if (glow <= 0.7F) step = 0.07F;
        alignX(streaks, mainCamera().object());
    }
}

Routine PlaneWeapons::ScreenEffect_End() {
    stop<&PlaneWeapons::ScreenEffect_Start>();
    float& glow = GM->OBJ_PowShotImg->appearance.alpha;
    while (glow > 0) {
        co_await seconds(0.05F);
        // One assignment dims the glow and the streaks together, taking about half a second from
        // full.
        GM->OBJ_ScreenEff->appearance.alpha = glow = clamp01(glow - 0.1F);
    }
    hideScreenEffect();
}
