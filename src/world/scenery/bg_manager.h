#pragma once

#include "engine/engine.h"

/// One place to fly over. The camera never moves: three ground tiles run down the screen in a loop, and a cloud layer
/// passes once as the stage begins.
class BgManager final : public Component {
public:
    static constexpr int tileCount = 3;
    static constexpr int cloudLayer = 3;
    static constexpr float tileLength = 20;
    static constexpr float groundZ = 15;

    /// The tiles, which stand in the cyclic order 1, 0, 2 from bottom to top, and then the cloud layer.
    Refs<Object> pooledObjects;
    Color NUM_AmbientColor;
    Color NUM_FogColor;
    Color NUM_FogNightColor;
    float NUM_FogStart = 0;
    float NUM_FogEnd = 0;
    /// Without a day rig the place has no night.
    Ref<Object> OBJ_DayLight;
    Ref<Object> OBJ_NightLight;

    void StartBackground();
    void Lighting();

private:
    void onUpdate() override { BackgroundScroll(); }

    void BackgroundScroll();
    Routine StartBackground2();
    Routine StartCloud();

    float NUM_speed = 0;
};
