#pragma once

#include "scene/kit/widget.h"

namespace kit {

/// A reward. Child 0 is the amount Label, child 1 the picture.
Widget rewardTile(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size = {220, 240}, Skin skin = Tile);

// The three states of a reward. Each is a hidden child that covers its parent, be that a tile, a row or a card, and
// takes no presses.

/// A breathing golden frame, named "Claimable".
Widget claimableMark(Object& parent);
/// A veil and a green tick, named "Claimed".
Widget claimedMark(Object& parent);
/// A veil and a padlock, named "Locked".
Widget lockedMark(Object& parent);

/// A golden frame round the parent, named "Selected": for the chosen one of several.
Widget selectionFrame(Object& parent);
/// A small red sticker for "NEW" or "x2". Child 0 is its Label.
Widget tag(Object& parent, std::string name, Vec2 at, Vec2 size = {180, 68});
/// A tilted starburst for a discount. Child 0 is its Label.
Widget sticker(Object& parent, std::string name, Vec2 at, float side = 200);
/// A row of empty stars, one child each. Child 0 of each is the hidden gold star.
Widget stars(Object& parent, std::string name, Vec2 at, int count, float side);

}  // namespace kit
