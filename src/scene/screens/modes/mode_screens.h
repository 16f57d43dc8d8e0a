#pragma once

#include "scene/layers.h"

class GameMnger;

/// The screens of the five modes. Each builder makes its own hidden.
namespace scene {

void buildChallenges(Object& screens, GameMnger& gm);
void buildSpecialMissions(Object& screens, GameMnger& gm);
void buildEndless(const Layers& layers, GameMnger& gm);
void buildWeeklyBoss(Object& screens, GameMnger& gm);
void buildRaid(Object& screens, GameMnger& gm);

void buildCraftPicker(Object& popups, GameMnger& gm);
void buildBuffOffer(Object& popups, GameMnger& gm);

}  // namespace scene
