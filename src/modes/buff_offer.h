#pragma once

#include "engine/engine.h"

/// The children of OBJ_BuffAd. Child 1 of the start button is its premium mark. The held buff's panel has a mark for
/// each buff and then its text; the free offer has a button for each.
enum class BuffPart { Frame, Start, Held, Granted, FreeOffer };

/// The pop-up through which every mode run starts. It offers a buff and takes the run's energy.
class BuffOffer : public virtual Component {
public:
    static constexpr int buffCount = 3;

    /// The HeldBuff that is chosen or held.
    int NUM_BuffAd = 0;
    Ref<Object> OBJ_BuffAd;
    Ref<Label> TXT_NeedEnergyBuff;
    /// The cost as the special missions' and the weekly boss's own start buttons show it.
    Ref<Label> TXT_NeedEnergyMode;
    Ref<Label> TXT_NeedEnergyWeekly;

    void Go_Buff();
    /// Starts the mode that is on the screen.
    void GameStart_Buff();
};
