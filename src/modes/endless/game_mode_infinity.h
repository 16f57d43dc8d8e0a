#pragma once

#include "engine/engine.h"

/// The two endless modes.
class GameMode_Infinity final : public Component {
public:
    int roket_PlayTime = 0;
    Ref<Object> OBJ_RewardInfoPopup;

    void Go_InfinityMenu() {}
    void Close_InfinityMenu() {}
    void Close_InfinityResult() {}
    void Result_Infinity() {}
    void Start_InfinityRoketTimer() {}
};
