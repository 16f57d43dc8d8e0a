#pragma once

#include "core/game_mnger.h"

/// The shop's shortcuts and the hangar lead out of a mode's menu without closing it. Whatever comes next must not be
/// taken for a run of that mode.
inline void forgetChosenMode() {
    GM->OK_weeklyBoss = false;
    GM->NUM_gameMode = 0;
    GM->NUM_infinityMode = 0;
}
