#pragma once

#include "engine/engine.h"

/// The pack that pays gems as the campaign advances.
class GrowthPack final : public Component {
public:
    std::array<int, 12> RewardLevel{5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    Ref<Object> OBJ_GrowthPackMenu;

    void Check_GrowthPack() {}
    void Close_GrowthPackAlarm() {}
};
