#pragma once

#include "engine/engine.h"

/// The end of a run that was won.
class StageVictory : public virtual Component {
public:
    Ref<Object> OBJ_ClearMenu;

    void StageClear() {}
    void Count_EnemyDestroy() {}
    void DestroyTitle() {}
};
