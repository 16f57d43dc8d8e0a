/*
 * Plays the menus' vibration patterns as routines that wait between pulses.
 */
#include "frontend/menu_haptics.h"

#include "frontend/vibration.h"

Routine MenuHaptics::VibrationButton() {
    Vibration::CreateOneShot(5, 100);
    co_await seconds(0.1F);
    Vibration::CreateOneShot(5, 100);
}

Routine MenuHaptics::VibrationLoop(int count, float dealy) {
    // Pulsing before the loop gives one pulse even for a count of zero; a count of 3 has two
    // waits.
    Vibration::CreateOneShot(5, 30);
    for (int pulse = 1; pulse < count; ++pulse) {
        co_await seconds(dealy);
        Vibration::CreateOneShot(5, 30);
    }
}
