#pragma once

#include "engine/engine.h"

class GameMnger;

namespace scene {

void buildRankingScreen(Object& layer, GameMnger& gm);
void buildFlagChooser(Object& layer, GameMnger& gm);
void buildScoreInfo(Object& layer, GameMnger& gm);
void buildVideoList(Object& layer, GameMnger& gm);
void buildRatingPopup(Object& layer, GameMnger& gm);
/// With its load confirmation and save-complete panel.
void buildAccountMenu(Object& layer, GameMnger& gm);
/// The loading panel, the connection error and the advert toast.
void buildServicePanels(Object& layer, GameMnger& gm);

}  // namespace scene
