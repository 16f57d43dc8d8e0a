#pragma once

#include "platform/device.h"
#include "platform/settings.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

namespace platform {

/// The desktop computer. What it reports is held in plain fields, so that a test can pose as any phone.
class LocalDevice final : public Device {
public:
    /// One that is not `attached` ignores the user's locale and only records vibrations and links.
    explicit LocalDevice(bool attached);
    ~LocalDevice() override;

    std::string appId = settings::appId;
    SystemLanguage language = SystemLanguage::English;
    int level = 26;
    bool online = true;
    bool opensLinks = true;
    ScreenSize screen{1080, 1920};

    /// The latest requests, oldest first.
    std::deque<VibrationEffect> vibrations;
    std::deque<std::string> openedUrls;
    std::optional<ScreenSize> requestedResolution;

    std::string applicationId() const override { return appId; }
    SystemLanguage systemLanguage() const override { return language; }
    std::string model() const override;
    std::string operatingSystem() const override;
    bool runsIos() const override { return false; }
    int apiLevel() const override { return level; }
    bool internetReachable() const override { return online; }
    ScreenSize screenSize() const override { return screen; }
    void requestResolution(ScreenSize size) override { requestedResolution = size; }
    void keepScreenOn() override;
    void vibrate(VibrationEffect effect) override;
    bool openUrl(const std::string& url) override;

    /// Plays the next `seconds` of the current vibration.
    void advance(float seconds);

private:
    class Motor;

    bool attached_;
    std::unique_ptr<Motor> motor_;
};

}  // namespace platform
