#pragma once

#include "engine/engine.h"

/// Leads a new player through the menus.
class Tutorial final : public Component {
public:
    void Tutorial_Start() {}
    void Start_sMission() {}
};
