#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildServices(const Layers& layers, GameMnger& gm) {
    bare(layers.screens, {&gm.OBJ_YoutubeMenu});
    bare(layers.dialogs, {&gm.OBJ_ConnectErrorMenu, &gm.OBJ_SaveCompleteMenu, &gm.OBJ_VIPCloudInfo});
    bare(layers.overlays, {&gm.OBJ_LoadingMenu});
}
