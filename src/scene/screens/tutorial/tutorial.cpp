#include "frontend/tutorial.h"
#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildTutorial(const Layers& /*layers*/, GameMnger& gm) {
    gm.OBJ_MainCanvas->add<Tutorial>().setEnabled(false);
}
