/*
 * Declares the builders that buildEconomy() calls; each creates its widgets under the parent it is
 * given.
 */
#pragma once

#include "scene/screens/economy/wares.h"

class GameMnger;

/// The parts of buildEconomy().
namespace scene::economy {

// Sets gm.OBJ_ShopMenu_Gem, which the shop's tabs dereference, so it has to run before they are
// added.
void buildGemPage(Object& shop, GameMnger& gm);
void buildSupplyPage(Object& shop, GameMnger& gm);
void buildMedalPage(Object& shop, GameMnger& gm);
void buildWheelScreen(Object& screens, Object& popups, GameMnger& gm);

void buildChanceUpPicker(Object& popups, GameMnger& gm);
void buildKeyExchange(Object& popups, GameMnger& gm);
void buildSupplyReveal(Object& popups, GameMnger& gm);
void buildPackages(Object& popups, GameMnger& gm);
void buildPremium(Object& popups, GameMnger& gm);
void buildPackShop(Object& popups, GameMnger& gm);
void buildFirstPurchase(Object& popups, GameMnger& gm);
void buildTimeDeal(Object& popups, GameMnger& gm);
void buildGrowthPack(Object& popups, GameMnger& gm);

}  // namespace scene::economy
