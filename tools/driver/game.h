#pragma once

#include "driver/autopilot/autopilot.h"
#include "driver/saves.h"
#include "engine/engine.h"
#include "platform/platform.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class GameMnger;

namespace driver {

/// Something that was asked of the game did not happen. The message says what.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game with no display, on a save that lives in memory, played through its real input. Time passes only
/// when asked, and nothing is drawn but screenshots. There is one at a time. See docs/testing.md.
class Game {
public:
    /// The calendar starts on Wednesday 2025-03-12 at 10:00, clear of every seasonal event.
    /// With a directory among the options the save is a real one.
    explicit Game(Save save = Save::Fresh, const platform::Options& options = {});

    /// The phone: its fields switch failures on and tell what the game asked of it.
    platform::Platform phone;
    /// Emitted before every step, also after a restart. Whatever plays by itself feeds input() from here.
    engine::Signal<> beforeStep;
    /// Set `pilot.engaged`, and it plays every run.
    Autopilot pilot;

    // Saved values, written and read as the game would.

    Game& load(Save save);
    Game& set(const std::string& key, int value);
    Game& set(const std::string& key, float value);
    Game& set(const std::string& key, const std::string& value);
    int savedInt(const std::string& key) const;
    float savedFloat(const std::string& key) const;
    std::string savedString(const std::string& key) const;

    Game& setDate(DateTime moment);
    Game& seed(std::uint64_t value);
    Game& offline(bool on = true);

    /// Starts the game, or quits and restarts it, and runs until the main scene has started.
    Game& boot();
    /// The same, but only as far as the boot scene's first step.
    Game& launch();
    Game& quit();
    bool isRunning() const { return running_; }
    GameMnger& gm() const;

    // Time.

    Game& step(int count = 1);
    Game& wait(float duration);
    Game& waitUntil(const std::function<bool()>& condition, float limit = 30);
    /// Waits until an object is shown.
    Game& waitFor(std::string_view name, float limit = 30);

    // Input. Points are in canvas units: the origin is the middle of the screen and y is up.

    /// Presses and releases a shown object through the real hit test, scrolling to it if need be. It waits a moment
    /// for one that is still sliding in, then fails if it is hidden or covered.
    Game& tap(std::string_view name);
    Game& tap(Object& object);
    Game& tapAt(Vec2 point);
    Game& drag(Vec2 from, Vec2 to, float duration);
    Game& back();
    /// Sits through the advert that is on the screen, or leaves it at once.
    Game& watchAdvert();
    Game& skipAdvert();
    Game& confirmPurchase();

    // The screen. Names are the ends of paths, as findShown() reads them.

    bool shown(std::string_view name) const;
    /// Whether a tap would reach it as things stand.
    bool reachable(std::string_view name) const;
    /// These fail when no such object is shown.
    Object& find(std::string_view name) const;
    std::string text(std::string_view name) const;
    bool interactable(std::string_view name) const;
    /// "GS=<state>", then a line for every visible label and button.
    std::string screen() const;
    void shot(const std::filesystem::path& file, glm::ivec2 size = {540, 960}) const;

private:
    void requireRunning() const;
    bool tapFirstReachable(const std::function<std::vector<Object*>()>& candidates);

    std::unique_ptr<engine::App> application_ = std::make_unique<engine::App>();
    bool running_ = false;
};

}  // namespace driver
