#pragma once

#include "engine/engine.h"

/// The start of a run, whatever its mode.
class StageStart : public virtual Component {
public:
    int BgmCount = 0;
    Ref<Object> OBJ_tempCurrentLevel;
    Ref<Object> OBJ_CurrentBackground;

    void GameStart() {}
    void GameStart_TestPlay() {}
};
