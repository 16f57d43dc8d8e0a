#pragma once

#include <cstdint>

#include "engine/engine.h"

/// The game's vibrations, each gated by the player's vibration level and by what the device can do.
class Vibration final : public Component {
public:
    /// The device can vibrate at a chosen amplitude.
    static inline bool OK_vibrateRaedy = false;
    /// The device is an older, weaker one.
    static inline bool OK_rowSpec = false;

    /// The most lines that are drawn.
    int resolution = 1920;
    /// Covers the option on a device without amplitude control.
    Ref<Object> OBJ_optionVibrationOff;

    /// At level 2 only.
    static void CreateOneShot(std::int64_t milliseconds);
    static void CreateOneShot(std::int64_t milliseconds, int amplitude);
    /// At any level but 0.
    static void CreateOneShot_Level1(std::int64_t milliseconds, int amplitude);
    /// At any level but 0. The timings are off and on in turn; a `repeat` of -1 plays them once.
    static void CreateWaveform(std::vector<std::int64_t> timings, int repeat);

    static int getSDKInt();

private:
    void onStart() override { Init_Vibrator(); }
    void Init_Vibrator();
    void Check_resolution() const;
};
