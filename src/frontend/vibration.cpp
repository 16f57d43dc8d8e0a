/*
 * Chooses between two setups at start by the system's API level, caps the render height to match,
 * and lets later vibration requests through only as far as the player's level and that choice
 * allow.
 */
#include "frontend/vibration.h"

#include "core/game_mnger.h"
#include "platform/clients.h"

using platform::VibrationEffect;

int Vibration::getSDKInt() { return platform::device().apiLevel(); }

void Vibration::Init_Vibrator() {
    constexpr int firstLevelWithAmplitude = 26;
    OK_vibrateRaedy = getSDKInt() >= firstLevelWithAmplitude;
    OK_rowSpec = !OK_vibrateRaedy;
    if (OK_vibrateRaedy) {
        GM->Check_vibrate();
    } else {
        // Without amplitude control the cap falls from 1920 lines to at most 1280, so it has to be
        // set before Check_resolution() reads it.
        resolution = std::min(platform::device().screenSize().height, 1280);
        OBJ_optionVibrationOff->show();
    }
    Check_resolution();
}

void Vibration::Check_resolution() const {
    const auto [width, height] = platform::device().screenSize();
    if (height <= resolution) return;
    // The width shrinks by the same factor to keep the proportions: a 1440 by 2560 screen capped
    // at 1280 gives a factor of 2 and asks for 720 by 1280.
    const float shrink = static_cast<float>(height) / static_cast<float>(resolution);
    platform::device().requestResolution({static_cast<int>(static_cast<float>(width) / shrink), resolution});
}

void Vibration::CreateOneShot(std::int64_t milliseconds) {
    CreateOneShot(milliseconds, VibrationEffect::defaultAmplitude);
}

void Vibration::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    if (GM->NUM_vibrate == 2 && OK_vibrateRaedy) CreateOneShot_Level1(milliseconds, amplitude);
}

void Vibration::CreateOneShot_Level1(std::int64_t milliseconds, int amplitude) {
    if (GM->NUM_vibrate == 0) return;
    platform::device().vibrate(
        VibrationEffect::oneShot(milliseconds, OK_vibrateRaedy ? amplitude : VibrationEffect::defaultAmplitude));
}

void Vibration::CreateWaveform(std::vector<std::int64_t> timings, int repeat) {
    if (GM->NUM_vibrate != 0) platform::device().vibrate(VibrationEffect::waveform(std::move(timings), repeat));
}
