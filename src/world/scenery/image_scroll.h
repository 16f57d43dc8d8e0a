#pragma once

#include "engine/engine.h"

/// Runs the picture of its object's sprite through the quad without end.
class ImageScroll final : public Component {
public:
    /// In picture heights a second.
    float ScrollSpeed = 0.06F;

private:
    void onUpdate() override { get<Sprite>().scroll = {0, gameTime() * ScrollSpeed}; }
};
