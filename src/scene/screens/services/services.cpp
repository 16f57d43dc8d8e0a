/*
 * Sends the service screens to their layers: pages to screens, popups to dialogs, and the loading,
 * error and toast panels to overlays.
 */
#include "scene/features.h"
#include "scene/screens/services/service_screens.h"

void scene::buildServices(const Layers& layers, GameMnger& gm) {
    buildRankingScreen(layers.screens, gm);
    buildFlagChooser(layers.screens, gm);
    buildVideoList(layers.screens, gm);
    buildScoreInfo(layers.dialogs, gm);
    buildRatingPopup(layers.dialogs, gm);
    // The menu and its two companion popups share a group of their own, set at a depth of -90.
    buildAccountMenu(layers.dialogs.add("OverOptions", Vec3{0, 0, -90}), gm);
    buildServicePanels(layers.overlays, gm);
}
