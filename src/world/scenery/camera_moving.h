#pragma once

#include "engine/engine.h"

/// On the main camera. The plane reports here when it is set up, but the camera never follows it.
class CameraMoving final : public Component {
public:
    void CamerMoving_Start() {}
};
