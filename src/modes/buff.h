#pragma once

#include "engine/engine.h"

/// The buff for the next mode run. The first ever is free; every other takes an advert.
class Buff final : public Component {
public:
    void Go_BuffAd(int buff);
    void Get_BuffFree(int buff);
    /// Grants the chosen buff, in place of any that is held.
    void Get_Buff();
    static void On_BuffUi();
};
