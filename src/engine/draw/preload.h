#pragma once

#include <string_view>

#include "engine/content/picture.h"
#include "engine/objects/object.h"

namespace engine {

// These ask for pictures to be decoded over the next frames, so that none is first loaded in the middle of a fight.
// They return at once, and a run that draws nothing decodes nothing.

void preloadPicture(Picture picture);
/// Every picture of a folder such as "bullets".
void preloadFolder(std::string_view folder);
/// Every picture that this object and those below it show, hidden or not.
void preloadTree(const Object& object);

/// For the renderer: takes the oldest request, or gives no picture.
Picture nextPictureToPreload();

}  // namespace engine
