#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildLobby(const Layers& /*layers*/, GameMnger& /*gm*/) {}
