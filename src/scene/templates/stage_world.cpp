/*
 * Passes the scene's root and both wall fields to bare.
 */
#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildStageWorld(GameMnger& gm) { bare(currentScene().root(), {&gm.OBJ_WallL, &gm.OBJ_WallR}); }
