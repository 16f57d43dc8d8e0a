#pragma once

#include "scene/kit/kit.h"

class GameMnger;

/// The plane tab, the drone tab and the skill row that they share.
void buildHangarTabs(Object& parent, GameMnger& gm);
void buildEvolutionScreens(Object& parent, GameMnger& gm);
void buildAbilityTree(Object& parent, GameMnger& gm);
void buildAbilityPopup(Object& parent, GameMnger& gm);
void buildNewCraftPopups(Object& parent, GameMnger& gm);
void buildNotEnoughPopups(Object& parent, GameMnger& gm);
