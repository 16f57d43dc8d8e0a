#pragma once

#include "frontend/texts/localizing_mnger.h"
#include "scene/kit/kit.h"

class GameMnger;

// The screens of a run, from its card to its result. Each is built hidden under the parent that it is given.

/// Makes a widget's label show a text of the catalogue.
inline void worded(kit::Widget widget, std::string_view key) { bindText(widget.part<Label>(), key); }

/// The stage card, which also plays the result.
void buildStageCard(Object& menus, GameMnger& gm);
void buildCoinAdPopup(Object& canvas, GameMnger& gm);

void buildPlayHud(Object& canvas, GameMnger& gm);
/// The title, the kill banner, the boss warning and the banner that ends a run. Needs the play HUD.
void buildRunBanners(Object& canvas, GameMnger& gm);
void buildContinueOffer(Object& canvas, GameMnger& gm);
/// The pause part of the option panel, the exit confirm and the count-down.
void buildPauseMenu(Object& canvas, GameMnger& gm);
/// The doors and the fade that hide a change of scene.
void buildScreenCover(Object& canvas, GameMnger& gm);
