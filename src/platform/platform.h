#pragma once

#include "platform/clients.h"
#include "platform/folder_lock.h"
#include "platform/local/advert_screen.h"
#include "platform/local/local_ad_networks.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_authentication.h"
#include "platform/local/local_device.h"
#include "platform/local/local_game_services.h"
#include "platform/local/local_store.h"
#include "platform/mailbox.h"
#include "platform/notices.h"

#include <filesystem>

namespace platform {

struct Options {
    /// Where the save files live. With none, everything stays in memory.
    std::filesystem::path directory{};
    /// Whether to follow the user's locale, open links and vibrate.
    bool attached = false;
};

/// "vantrell" in the user's data directory. Throws StorageError when the environment names none.
std::filesystem::path userDataDirectory();

/// Owns everything a phone would supply. While it exists, the functions of clients.h return its clients; it must
/// outlive the game's objects, which hold adverts and save values as they go.
class Platform {
    Mailbox mailbox;
    FolderLock lock_;  // taken before any file is opened, and let go after the last is closed

public:
    /// Throws StorageError, also when another copy of the game uses the directory.
    explicit Platform(const Options& options = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Notices notices;
    DebugLog log;
    Preferences prefs;
    LocalDevice device;
    LocalGameServices gameServices;
    LocalAuthentication authentication{device, mailbox};
    LocalAnalytics analytics;
    AdvertScreen advertScreen{mailbox};
    LocalPrimaryAds primaryAds{device, advertScreen, mailbox};
    LocalFallbackAds fallbackAds{device, advertScreen, mailbox};
    LocalStore store{device, prefs, mailbox};

    /// Ends a frame: delivers the results that are waiting, then commits the frame's preference writes.
    void step(float seconds = 1.0F / 60);

    /// Leaves everything as a new process would find it: saved data stays;
    /// sign-in, adverts and results go.
    void relaunch();

private:
    Platform* outer_;
};

/// The most recently created Platform that still exists.
Platform& current();

}  // namespace platform
