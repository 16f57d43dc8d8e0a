/*
 * Ties the local services together and makes one Platform reachable through free functions. The
 * owner calls step once per frame to move time on, deliver results and save preferences. relaunch
 * imitates a restart of the process while the object lives on. The free functions, debugLog
 * included, throw when no Platform exists.
 */
#include "platform/platform.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

Platform* currentPlatform = nullptr;

std::filesystem::path fileIn(const Options& options, const char* name) {
    // An empty directory gives an empty path, with which the game services stay in memory and
    // analytics writes no log.
    return options.directory.empty() ? std::filesystem::path() : options.directory / name;
}

std::filesystem::path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path userDataDirectory() {
    // A relative XDG_DATA_HOME is ignored and HOME is tried instead.
    if (const auto data = pathInEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "vantrell";
    if (const auto home = pathInEnvironment("HOME"); !home.empty()) return home / ".local/share/vantrell";
    throw StorageError(
        "There is nowhere to keep the save file: neither "
        "XDG_DATA_HOME nor HOME is set.");
}

Platform::Platform(const Options& options)
    : lock_(options.directory),
      prefs(fileIn(options, "preferences.db"), notices),
      device(options.attached),
      gameServices(fileIn(options, "services.db"), device, mailbox, notices),
      analytics(fileIn(options, "analytics.log")),
      outer_(std::exchange(currentPlatform, this)) {}

Platform::~Platform() {
    prefs.commit();
    // Platforms may nest, so they must be destroyed in the reverse order of their creation.
    currentPlatform = outer_;
}

void Platform::step(float seconds) {
    device.advance(seconds);
    advertScreen.advance(seconds);
    mailbox.deliver();
    // Committing last saves what the handlers have just changed in the same step.
    prefs.commit();
}

void Platform::relaunch() {
    prefs.commit();
    gameServices.endSession();
    authentication.user = LocalAuthentication::User::Nobody;
    advertScreen.close();
    fallbackAds.endSession();
    store.endSession();
    // Clearing last also drops anything posted during the steps above, so no handler of the old
    // session runs in the new one.
    mailbox.clear();
}

Platform& current() {
    if (!currentPlatform) throw std::logic_error("no platform::Platform exists");
    return *currentPlatform;
}

Preferences& prefs() { return current().prefs; }
Device& device() { return current().device; }
GameServices& gameServices() { return current().gameServices; }
Authentication& authentication() { return current().authentication; }
Analytics& analytics() { return current().analytics; }
PrimaryAdNetwork& primaryAds() { return current().primaryAds; }
FallbackAdNetwork& fallbackAds() { return current().fallbackAds; }
Store& store() { return current().store; }

void debugLog(std::string_view subject, std::string_view message) { current().log.write(subject, message); }

}  // namespace platform
