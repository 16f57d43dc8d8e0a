#pragma once

#include "scene/kit/kit.h"

class GameMnger;

namespace scene {

enum class LobbySide { Left, Right };

/// Adds a kit::menuButton to one of the lobby's two columns. The icons that are shown close up from the top.
kit::Widget lobbyIcon(GameMnger& gm, LobbySide side, std::string name, Picture picture);

}  // namespace scene
