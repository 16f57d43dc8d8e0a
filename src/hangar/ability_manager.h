#pragma once

#include "engine/engine.h"

/// The ability tree.
class AbilityManager final : public Component {
public:
    int NUM_alarmAbility = 0;
    Ref<Object> Eff_GetAbility;

    void Check_AbilityAllBtn() {}
    void Check_AbliktyAlarm() {}
    void Close_AbilityInfo() {}
};
