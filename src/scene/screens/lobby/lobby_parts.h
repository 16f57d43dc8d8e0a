#pragma once

#include "scene/layers.h"

class GameMnger;

/// What the lobby's builder is made of.
namespace scene::lobby {

/// Dusk above a sea of drifting clouds.
void addSky(Object& parent);
void buildCurrencyBar(const Layers& layers, GameMnger& gm);
void buildTabBar(const Layers& layers, GameMnger& gm);
void buildSignIn(const Layers& layers, GameMnger& gm);
void buildExitMenus(const Layers& layers, GameMnger& gm);
void buildEnergyShop(const Layers& layers, GameMnger& gm);
void buildRewardPopup(const Layers& layers, GameMnger& gm);

}  // namespace scene::lobby
