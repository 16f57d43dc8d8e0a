/*
 * Builds the screens of the five modes, then the craft picker and the buff offer, and leaves
 * references to their parts in GameMnger.
 */
#include "core/game_mnger.h"
#include "scene/features.h"
#include "scene/screens/economy/wares.h"
#include "scene/screens/modes/mode_screens.h"

void scene::buildModes(const Layers& layers, GameMnger& gm) {
    buildChallenges(layers.screens, gm);
    buildSpecialMissions(layers.screens, gm);
    buildEndless(layers, gm);
    buildWeeklyBoss(layers.screens, gm);
    buildRaid(layers.screens, gm);
    // The raid and weekly labels are filled in by their builders above, so these marks have to
    // come after them.
    gm.OBJ_StartBtnFreeEnergyChall = economy::freeStartMark(gm.TXT_NeedEnergyChall->object());
    gm.OBJ_StartBtnFreeEnergyMode = economy::freeStartMark(gm.TXT_NeedEnergyMode->object());
    gm.OBJ_StartBtnFreeEnergyWeekly = economy::freeStartMark(gm.TXT_NeedEnergyWeekly->object());
    gm.OBJ_StartBtnFreeEnergyRaid = economy::freeStartMark(gm.TXT_NeedEnergyRaid->object());

    buildCraftPicker(layers.popups, gm);
    buildBuffOffer(layers.popups, gm);
}
