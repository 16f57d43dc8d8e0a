#include "core/game_mnger.h"
#include "economy/growth_pack.h"
#include "economy/random_box.h"
#include "economy/shop.h"
#include "scene/features.h"

void scene::buildEconomy(const Layers& layers, GameMnger& gm) {
    bare(layers.screens, {&gm.OBJ_ShopMenu, &gm.OBJ_ShopSpecial_pack, &gm.OBJ_MedalShopMenu, &gm.OBJ_SwipeHeroMenu,
                          &gm.OBJ_RamdomBox, &gm.get<GrowthPack>().OBJ_GrowthPackMenu, &gm.OBJ_VIPIcon});
    bare(layers.screens, {&gm.OBJ_ShopMenu_Gem, &gm.OBJ_Alarm[Alarm::RandomBox], &gm.OBJ_Alarm[Alarm::Premium]}, 2);
    gm.OBJ_ShopMenu_Gem->child(1).add<ScrollView>(gm.OBJ_ShopMenu_Gem->child(1).add("Bare"));
    bare(layers.popups,
         {&gm.OBJ_SupplyResultMenu, &gm.OBJ_supplyShuffleSkipBtn, &gm.OBJ_IconBarSupply, &gm.OBJ_SpecialSupplyMenu,
          &gm.OBJ_SpecialSupplyChoice, &gm.OBJ_SupplyOpenPlane, &gm.OBJ_SupplyOpenDrone, &gm.OBJ_ShopPremiumMenu,
          &gm.OBJ_RamdomBoxMission, &gm.get<Shop>().OBJ_firstBuyReward});
    bare(layers.screens, gm.OBJ_SupplyMenu);
    for (auto* pack : {&gm.get<Shop>().OBJ_ChristmasPackage, &gm.get<Shop>().OBJ_NewYearPackage,
                       &gm.get<RandomBox>().OBJ_FreeReward}) {
        bare(layers.screens, {pack}, 4);
        for (const auto& part : (*pack)->children()) part->add<Label>();
    }
    bareLabels(layers.screens, {&gm.TXT_SpecialSupplyPlane, &gm.TXT_SpecialSupplyDrone});
}
