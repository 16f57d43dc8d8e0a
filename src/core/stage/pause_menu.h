#pragma once

#include "engine/engine.h"

/// Pausing, resuming and leaving a run.
class PauseMenu : public virtual Component {
public:
    void Go_PauseMenu() {}
    void Close_PauseMenu() {}
    void Go_Home() {}
};
