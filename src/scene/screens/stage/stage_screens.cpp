/*
 * Builds the screens of a run, each on its own layer, with the play HUD ahead of the run banners
 * that hang from its canvas.
 */
#include "scene/screens/stage/stage_screens.h"

#include "scene/features.h"

void scene::buildStageScreens(const Layers& layers, GameMnger& gm) {
    buildStageCard(layers.screens, gm);
    buildCoinAdPopup(layers.popups, gm);
    buildPlayHud(layers.hud, gm);
    buildRunBanners(layers.hud, gm);
    buildContinueOffer(layers.hud, gm);
    buildPauseMenu(layers.dialogs, gm);
    buildScreenCover(layers.overlays, gm);
}
