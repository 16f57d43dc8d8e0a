#pragma once

#include "engine/engine.h"

/// The pop-up that offers a buff before a mode run.
class BuffOffer : public virtual Component {
public:
    int NUM_BuffAd = 0;
    Ref<Object> OBJ_BuffAd;

    void Go_Buff() {}
};
