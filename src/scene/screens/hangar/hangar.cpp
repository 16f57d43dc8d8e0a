#include "core/game_mnger.h"
#include "hangar/ability_manager.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "scene/features.h"

void scene::buildHangar(const Layers& layers, GameMnger& gm) {
    bare(layers.showroom,
         {&gm.OBJ_PlayerUpgradeMenu, &gm.OBJ_DronUpgradeMenu, &gm.OBJ_skillMenu, &gm.OBJ_PlayerUpgradeEff,
          &gm.OBJ_droneUpgradeEff, &gm.OBJ_EvolveMenu, &gm.OBJ_EvolveInfoMenu});
    bare(layers.screens,
         {&gm.OBJ_AbilityMenu, &gm.get<AbilityManager>().Eff_GetAbility, &gm.OBJ_Alarm[Alarm::PlaneUpgrade],
          &gm.OBJ_Alarm[Alarm::DroneUpgrade], &gm.OBJ_Alarm[Alarm::AbilityPage]});
    bare(layers.dialogs, {&gm.OBJ_ShopMenuPopup, &gm.OBJ_SupplyShopMenuPopup}, 3);
    bareLabels(layers.showroom, {&gm.TXT_AlarmNum[1]});
    bare(layers.showroom, gm.OBJ_PlayerSelectUI);
    bare(layers.showroom, gm.OBJ_DroneSelectUI);
    for (const auto& card : gm.OBJ_PlayerSelectUI) card->add<PlayerSelect>();
    for (const auto& card : gm.OBJ_DroneSelectUI) card->add<PlayerDroneSelect>();
}
