/*
 * Fills the game manager's references to the in-game display with bare objects on the HUD layer.
 */
#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildHud(const Layers& layers, GameMnger& gm) {
    bare(layers.hud, {&gm.OBJ_GamePlayCanvas, &gm.OBJ_GameplayUI_L, &gm.OBJ_GameplayUI_R, &gm.OBJ_GameTextMenu});
    bare(layers.hud, {&gm.OBJ_GameplayUI_Item}, 2);
}
