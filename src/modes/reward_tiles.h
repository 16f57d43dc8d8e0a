#pragma once

#include "engine/engine.h"

/// The children of a reward on a mode's screen. The mark says that it has been received.
enum class ModeRewardPart { Amount, Picture, Mark };

inline Label& amountOn(const Object& tile) { return tile.child(ModeRewardPart::Amount).get<Label>(); }

inline Object& placeTile(Object& tile, float x) {
    tile.setLocalPosition({x, 0, 0});
    return tile;
}

/// The jolt with which a result reveals a reward.
inline void punchTile(Object& tile) { tween::punchScale(tile, {-0.2F, -0.2F, 0}, 0.3F); }
