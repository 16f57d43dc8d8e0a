#pragma once

#include "engine/engine.h"

/// The New Year event's missions.
class Event_Mission final : public Component {
public:
    void Check_EventMission() {}
    void Close_EventMission() {}
};
