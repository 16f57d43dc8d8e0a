#include "scene/screens/hangar/hangar.h"

#include "core/game_mnger.h"
#include "hangar/player_select.h"
#include "scene/features.h"

namespace {

/// On the map, each plane that progress unlocks waits beside its stage.
void addPlanePrizes(GameMnger& gm) {
    for (int plane = 0; plane < craftCount; ++plane) {
        if (unlockRoute(plane) != UnlockRoute::Progress) continue;
        Object& stage = *gm.OBJ_LevelSelectBtn[gm.planeEntry(plane).NUM_unlockStage - 1];
        const kit::Widget prize = kit::bob(kit::panel(stage, "PlanePrize", {270, -10}, {170, 170}, kit::GoldTile), 8);
        kit::icon(prize, formatText("planes/plane{}", plane + 1), {0, 0}, 146);
        kit::icon(prize, "icons/gift", {66, -62}, 76);
        gm.OBJ_unlockPlaneIcon[plane - 1] = prize;
    }
}

}  // namespace

void scene::buildHangar(const Layers& layers, GameMnger& gm) {
    // In front of the craft, which the notices, the tooltip and the effects overlap.
    buildHangarTabs(layers.screens, gm);
    buildEvolutionScreens(layers.screens, gm);
    buildAbilityTree(layers.screens, gm);
    buildAbilityPopup(layers.popups, gm);
    buildNewCraftPopups(layers.dialogs, gm);
    buildNotEnoughPopups(layers.dialogs, gm);
    addPlanePrizes(gm);
    gm.TXT_AlarmNum[1] = kit::label(*gm.OBJ_Alarm[Alarm::HangarShortcut], "Count", {0, 0}, {70, 60}, {38});
}
