/*
 * Reads the effects switch after the wait, not before.
 */
#include "frontend/sound_ctrl.h"

#include "core/game_mnger.h"

Routine SoundCtrl::playWhenDue() {
    co_await seconds(NUM_playTime);
    if (GM->NUM_sfx == 0) get<AudioSource>().play();
}
