#include "platform/local/local_device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

SystemLanguage languageOfEnvironment() {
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
    Motor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started && SDL_NumHaptics() > 0) haptic = SDL_HapticOpen(0);
        if (haptic) SDL_HapticRumbleInit(haptic);
    }
    ~Motor() {
        if (!started || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
        if (haptic) SDL_HapticClose(haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;

    void play(const VibrationEffect& requested) {
        if (!haptic) return;
        SDL_HapticRumbleStop(haptic);
        effect = requested;
        next = 0;
        millisecondsToNext = 0;
        advance(0);
    }

    void advance(float seconds) {
        millisecondsToNext -= seconds * 1000;
        while (millisecondsToNext <= 0 && next < effect.timings.size()) {
            const std::int64_t length = effect.timings[next];
            if (next % 2 == 1) SDL_HapticRumblePlay(haptic, strength(), static_cast<Uint32>(length));
            millisecondsToNext += static_cast<float>(length);
            ++next;
        }
        if (next == effect.timings.size() && effect.repeat >= 0) next = static_cast<std::size_t>(effect.repeat);
    }

private:
    float strength() const {
        if (effect.amplitude == VibrationEffect::defaultAmplitude) return 0.5f;
        return std::clamp(static_cast<float>(effect.amplitude) / 255, 0.0f, 1.0f);
    }

    bool started;
    SDL_Haptic* haptic = nullptr;
    VibrationEffect effect;
    std::size_t next = 0;
    float millisecondsToNext = 0;
};

LocalDevice::LocalDevice(bool isAttached) : attached(isAttached) {
    if (!attached) return;
    language = languageOfEnvironment();
    motor = std::make_unique<Motor>();
}

LocalDevice::~LocalDevice() = default;

std::string LocalDevice::model() const { return fmt::format("PC ({})", systemName().machine); }

std::string LocalDevice::operatingSystem() const {
    const utsname name = systemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

void LocalDevice::keepScreenOn() {
    if (attached) SDL_DisableScreenSaver();
}

void LocalDevice::vibrate(VibrationEffect effect) {
    if (motor) motor->play(effect);
    keepLatest(vibrations, std::move(effect));
}

bool LocalDevice::openUrl(const std::string& url) {
    keepLatest(openedUrls, url);
    return opensLinks && (!attached || SDL_OpenURL(desktopUrl(url).c_str()) == 0);
}

void LocalDevice::advance(float seconds) {
    if (motor) motor->advance(seconds);
}

}  // namespace platform
