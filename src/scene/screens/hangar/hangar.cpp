#include "scene/screens/hangar/hangar.h"

#include "core/game_mnger.h"
#include "scene/features.h"

void scene::buildHangar(const Layers& layers, GameMnger& gm) {
    // In front of the craft, which the notices, the tooltip and the effects overlap.
    buildHangarTabs(layers.screens, gm);
    buildEvolutionScreens(layers.screens, gm);
    buildAbilityTree(layers.screens, gm);
    buildAbilityPopup(layers.popups, gm);
    buildNewCraftPopups(layers.dialogs, gm);
    buildNotEnoughPopups(layers.dialogs, gm);
    gm.TXT_AlarmNum[1] = kit::label(*gm.OBJ_Alarm[Alarm::HangarShortcut], "Count", {0, 0}, {70, 60}, {38});
}
