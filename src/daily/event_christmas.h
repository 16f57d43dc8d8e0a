#pragma once

#include "engine/engine.h"

/// The Christmas calendar.
class Event_Christmas final : public Component {
public:
    void Close_ChristmasAttend() {}
};
