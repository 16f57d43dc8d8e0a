#pragma once

#include "engine/engine.h"

/// The two patterns of pulses that the menus use.
class MenuHaptics : public virtual Component {
public:
    void Vibration_Button() { start<&MenuHaptics::VibrationButton>(); }
    /// At least one pulse, `dealy` seconds apart.
    void Vibration_Loop(int count, float dealy) { start<&MenuHaptics::VibrationLoop>(count, dealy); }

private:
    Routine VibrationButton();
    Routine VibrationLoop(int count, float dealy);
};
