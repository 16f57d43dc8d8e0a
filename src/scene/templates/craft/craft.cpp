#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildCraft(GameMnger& gm) {
    bare(currentScene().root(), gm.OBJ_AllPlayer);
    for (int craft = 0; craft < 8; ++craft) {
        gm.IMG_AirplanePiece[craft] = formatText("pieces/plane{0}", craft + 1);
        gm.IMG_DronePiece[craft] = formatText("pieces/drone{0}", craft + 1);
    }
}
