#pragma once

#include "scene/layers.h"

class GameMnger;

/// One builder for each feature of the main scene. Each makes its objects and sets the rules' fields.
namespace scene {

void buildBackgrounds(GameMnger& gm);
void buildStageWorld(GameMnger& gm);
void buildCraft(GameMnger& gm);

void buildLobby(const Layers& layers, GameMnger& gm);
void buildMap(const Layers& layers, GameMnger& gm);
void buildOptions(const Layers& layers, GameMnger& gm);
void buildStageScreens(const Layers& layers, GameMnger& gm);
void buildHangar(const Layers& layers, GameMnger& gm);
void buildEconomy(const Layers& layers, GameMnger& gm);
void buildDaily(const Layers& layers, GameMnger& gm);
void buildModes(const Layers& layers, GameMnger& gm);
void buildServices(const Layers& layers, GameMnger& gm);
void buildTutorial(const Layers& layers, GameMnger& gm);

void buildBootScene(Scene& scene);

}  // namespace scene
