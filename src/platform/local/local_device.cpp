/*
 * Poses as a phone on a desktop, with rumbles and links going through SDL. Vibrations and links
 * enter short histories whether or not they are played or opened. An attached device also owns a
 * Motor: vibrate starts an effect on it, and advance must then be called with the time passed, or
 * the pattern stays at its current entry.
 */
#include "platform/local/local_device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

SystemLanguage languageOfEnvironment() {
    // The first variable with a value wins, so LC_ALL overrides the others and LANG is the last
    // resort. One that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return languageOfLocale(locale);
    }
    return SystemLanguage::English;
}

utsname systemName() {
    utsname name{};
    uname(&name);
    return name;
}

/// A desktop has no store application, so its links go to the store's web site.
std::string desktopUrl(const std::string& url) {
    constexpr std::string_view storeScheme = "market://";
    if (!url.starts_with(storeScheme)) return url;
    return fmt::format("{}/store/apps/{}", settings::storeSite, url.substr(storeScheme.size()));
}

template <class T>
void keepLatest(std::deque<T>& history, T entry) {
    constexpr std::size_t historyLength = 64;
    history.push_back(std::move(entry));
    if (history.size() > historyLength) history.pop_front();
}

}  // namespace

/// Plays effects as rumbles on the first haptic device, if there is one.
class LocalDevice::Motor {
public:
    Motor() : started_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started_ && SDL_NumHaptics() > 0) haptic_ = SDL_HapticOpen(0);
        if (haptic_) SDL_HapticRumbleInit(haptic_);
    }
    ~Motor() {
        // A full SDL shutdown may come first and takes the haptic handle with it, so closing is
        // left out then.
        if (!started_ || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
        if (haptic_) SDL_HapticClose(haptic_);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;

    void play(const VibrationEffect& requested) {
        if (!haptic_) return;
        SDL_HapticRumbleStop(haptic_);
        effect_ = requested;
        next_ = 0;
        millisecondsToNext_ = 0;
        advance(0);
    }

    // Even entries of timings are pauses and odd ones are rumbles, in milliseconds. With {0, 50,
    // 100}, play starts the 50 ms rumble at once. If 60 ms then pass, the remainder is -10, and
    // the pause is left with 90, so late frames do not stretch the pattern. Without a haptic
    // device effect_ stays empty and the loop never runs.
    void advance(float seconds) {
        millisecondsToNext_ -= seconds * 1000;
        while (millisecondsToNext_ <= 0 && next_ < effect_.timings.size()) {
            const std::int64_t length = effect_.timings[next_];
            if (next_ % 2 == 1) SDL_HapticRumblePlay(haptic_, strength(), static_cast<Uint32>(length));
            millisecondsToNext_ += static_cast<float>(length);
            ++next_;
        }
        // Rewinding outside the loop allows one pass per call at most, so a repeating pattern of
        // zero lengths cannot hang. The last entry still runs its full length, which is already in
        // millisecondsToNext_.
        if (next_ == effect_.timings.size() && effect_.repeat >= 0) next_ = static_cast<std::size_t>(effect_.repeat);
    }

private:
    float strength() const {
        if (effect_.amplitude == VibrationEffect::defaultAmplitude) return 0.5F;
        return std::clamp(static_cast<float>(effect_.amplitude) / 255, 0.0F, 1.0F);
    }

    bool started_;
    SDL_Haptic* haptic_ = nullptr;
    VibrationEffect effect_;
    std::size_t next_ = 0;
    float millisecondsToNext_ = 0;
};

LocalDevice::LocalDevice(bool isAttached) : attached_(isAttached) {
    if (!attached_) return;
    language = languageOfEnvironment();
    motor_ = std::make_unique<Motor>();
}

LocalDevice::~LocalDevice() = default;

std::string LocalDevice::model() const { return fmt::format("PC ({})", systemName().machine); }

std::string LocalDevice::operatingSystem() const {
    const utsname name = systemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

void LocalDevice::keepScreenOn() {
    if (attached_) SDL_DisableScreenSaver();
}

void LocalDevice::vibrate(VibrationEffect effect) {
    // Play first, because the effect is moved into the history afterwards.
    if (motor_) motor_->play(effect);
    keepLatest(vibrations, std::move(effect));
}

bool LocalDevice::openUrl(const std::string& url) {
    keepLatest(openedUrls, url);
    return opensLinks && (!attached_ || SDL_OpenURL(desktopUrl(url).c_str()) == 0);
}

void LocalDevice::advance(float seconds) {
    if (motor_) motor_->advance(seconds);
}

}  // namespace platform
