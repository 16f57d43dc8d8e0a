#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildOptions(const Layers& /*layers*/, GameMnger& /*gm*/) {}
