#pragma once

#include "engine/engine.h"

/// Plays its object's audio source a set time after the object is shown, unless effects are off by then.
class SoundCtrl final : public Component {
public:
    float NUM_playTime = 0;

private:
    void onEnable() override { start<&SoundCtrl::playWhenDue>(); }
    Routine playWhenDue();
};
