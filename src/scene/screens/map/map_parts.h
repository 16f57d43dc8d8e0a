#pragma once

#include "engine/engine.h"

class GameMnger;

namespace scene::map {

/// The scrolling journey through the chapters' places, with all the stage buttons.
void buildRoute(Object& menu, GameMnger& gm);
void buildLockPopups(Object& parent, GameMnger& gm);

}  // namespace scene::map
