#pragma once

#include "engine/engine.h"

/// Shows the rate of the game's steps in the label on the same object.
class Behavior_FPS final : public Component {
public:
    float updateInterval = 0.5F;

private:
    void onEnable() override {
        label_fps = get<Label>();
        timeleft = updateInterval;
    }
    void onUpdate() override;

    Ref<Label> label_fps;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};
