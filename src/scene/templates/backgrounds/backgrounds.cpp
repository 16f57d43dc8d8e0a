#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildBackgrounds(GameMnger& /*gm*/) {}
