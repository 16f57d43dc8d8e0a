#pragma once

#include "engine/engine.h"

/// What follows the loss of the plane: the offer to continue, or the end of the run.
class ContinueOffer : public virtual Component {
public:
    int NUM_continueUsed = 0;
    Ref<Object> OBJ_ContinueMenu;

    void ContinueStart() {}
    void Continue_AD() {}
    void GameOver() {}
};
