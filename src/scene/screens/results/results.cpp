/*
 * Passes the result menu, the coin advert objects and the mission-clear effect to bare on the
 * screens layer.
 */
#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildResults(const Layers& layers, GameMnger& gm) {
    bare(layers.screens, {&gm.OBJ_ResultMenu, &gm.OBJ_CoinAdBtn, &gm.OBJ_CoinAdPopup});
    bare(layers.screens, gm.Eff_missionClear);
}
