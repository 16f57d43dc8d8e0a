#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The languages the game tells apart. The first ten stand in the order of the game's own language numbers.
enum class SystemLanguage {
    English,
    Korean,
    German,
    Spanish,
    French,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Portuguese,
    Indonesian,
    Unknown
};

/// "English", "ChineseSimplified" and so on.
std::string_view nameOf(SystemLanguage language);

/// The language of a locale name such as "pt_BR.UTF-8".
SystemLanguage languageOfLocale(std::string_view locale);

struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
};

/// One request to the vibrator. It replaces whatever is still playing.
struct VibrationEffect {
    static constexpr int defaultAmplitude = -1;

    std::vector<std::int64_t> timings;  ///< Milliseconds, off and on in turn, starting with off
    int amplitude = defaultAmplitude;   ///< 1 to 255
    int repeat = -1;                    ///< The timing to go back to, or -1 to play once

    static VibrationEffect oneShot(std::int64_t milliseconds, int amplitude = defaultAmplitude) {
        return {{0, milliseconds}, amplitude};
    }
    static VibrationEffect waveform(std::vector<std::int64_t> timings, int repeat) {
        return {std::move(timings), defaultAmplitude, repeat};
    }

    bool operator==(const VibrationEffect&) const = default;
};

/// The machine the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string applicationId() const = 0;
    virtual SystemLanguage systemLanguage() const = 0;
    virtual std::string model() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual bool runsIos() const = 0;
    virtual int apiLevel() const = 0;
    virtual bool internetReachable() const = 0;

    virtual ScreenSize screenSize() const = 0;
    /// Asks for full screen at this size. A desktop window stays as the player arranged it.
    virtual void requestResolution(ScreenSize size) = 0;
    virtual void keepScreenOn() = 0;

    virtual void vibrate(VibrationEffect effect) = 0;
    /// Hands a link to whatever opens it. False when nothing would.
    virtual bool openUrl(const std::string& url) = 0;
};

}  // namespace platform
