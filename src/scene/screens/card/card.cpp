/*
 * Gives the game manager the card's menus, icons and labels as bare objects.
 */
#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildCard(const Layers& layers, GameMnger& gm) {
    bare(layers.screens, {&gm.OBJ_MapSelectMenu, &gm.OBJ_SelectMenu});
    bare(layers.screens, gm.OBJ_rewardIcon);
    bare(layers.screens, gm.OBJ_difficultyClearCheck);
    bareLabels(layers.screens, {&gm.TXT_currentLevel, &gm.TXT_energyPlay});
    // One hidden image serves both fields, so either changes it.
    gm.IMG_rewardAirplane = gm.IMG_rewardDrone = layers.screens.add("Bare").hide().add<Image>();
}
