#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildMap(const Layers& /*layers*/, GameMnger& /*gm*/) {}
