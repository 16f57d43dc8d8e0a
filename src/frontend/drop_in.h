#pragma once

#include "engine/engine.h"

/// Shows a pop-up and lets it spring down into place from `height`. Among siblings a smaller `z` is in front.
inline Tween& dropIn(Object& popup, float height = 70, float z = 0) {
    tween::kill(popup.show());
    popup.setLocalPosition({0, height, z});
    return tween::localMoveY(popup, 0, 0.5F).ease(Ease::OutElastic);
}
