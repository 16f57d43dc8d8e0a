#pragma once

#include "engine/engine.h"

/// Which seasonal event is running.
class EventManager final : public Component {
public:
    bool OK_NewYear = false;
    Ref<Object> OBJ_ChristmasAttendIcon;
    Ref<Object> OBJ_EventMissionIcon;

    void Start_Eevent() {}
};
