/*
 * Drives the game from outside: saved values, the calendar, the network and input go in, and
 * captions, lookups and screenshots come out. Time moves through step(), which lets listeners and
 * the pilot act and then steps the application; waits, taps and drags are built on it. A tap looks
 * for its object, scrolls to it if need be, and ends in drag() as a press and a release. Quitting
 * a running game replaces the application but keeps the phone, so the next launch() starts on a
 * fresh one.
 */
#include "driver/game.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "driver/screen.h"
#include "driver/state_names.h"
#include "engine/host/host.h"
#include "scene/launch.h"

#include <fmt/format.h>
#include <cmath>

namespace driver {
namespace {

constexpr float tapPatience = 2;

// Rounds to the nearest step, so a duration under half a step gives none at all.
int stepsIn(float duration) { return static_cast<int>(std::lround(duration * engine::Clock::stepsPerSecond)); }

// Moves the origin from the middle of the canvas to its corner: the canvas point (0, 0) becomes
// half the canvas size.
Vec2 toScreen(Vec2 canvasPoint) { return canvasPoint + engine::canvasSize / 2.F; }

std::string onOneLine(std::string_view text) {
    std::string line = "\"";
    for (const char letter : text) line += letter == '\n' ? "\\n" : std::string(1, letter);
    return line + '"';
}

// Scrolls nothing when the object can be reached already. Otherwise each scroll view above it,
// from the innermost outwards, is moved before the second look, which may still find nothing.
std::optional<Vec2> scrollIntoReach(const Object& object) {
    if (auto point = reachablePoint(object)) return point;
    for (const Object* above = object.parent(); above; above = above->parent()) {
        if (auto* view = above->find<ScrollView>()) view->scrollTo(object);
    }
    return reachablePoint(object);
}

}  // namespace

// The application is a member with an initializer, so it exists by now and setDate() can reach its
// clock.
Game::Game(Save save, const platform::Options& options) : phone(options) {
    EncryptedPlayerPrefs::installKeys();
    setDate({2025, 3, 12, 10}).load(save);
}

Game& Game::load(Save save) {
    writeSave(save);
    return *this;
}

Game& Game::set(const std::string& key, int value) {
    EncryptedPlayerPrefs::SetInt(key, value);
    return *this;
}

Game& Game::set(const std::string& key, float value) {
    EncryptedPlayerPrefs::SetFloat(key, value);
    return *this;
}

Game& Game::set(const std::string& key, const std::string& value) {
    EncryptedPlayerPrefs::SetString(key, value);
    return *this;
}

int Game::savedInt(const std::string& key) const { return EncryptedPlayerPrefs::GetInt(key); }
float Game::savedFloat(const std::string& key) const { return EncryptedPlayerPrefs::GetFloat(key); }
std::string Game::savedString(const std::string& key) const { return EncryptedPlayerPrefs::GetString(key); }

Game& Game::setDate(DateTime moment) {
    application_->clock.setCalendar(moment);
    return *this;
}

Game& Game::seed(std::uint64_t value) {
    application_->random = engine::Random(value);
    return *this;
}

Game& Game::offline(bool on) {
    phone.device.online = !on;
    return *this;
}

// Does nothing when the game is not running, so a date or seed set before the first launch stays
// in place. Otherwise the clock's time and the random state are copied out first, since they would
// go with the old application, and are then put into the new one. The old one is destroyed before
// the phone relaunches.
Game& Game::quit() {
    if (!running_) return *this;
    running_ = false;
    const DateTime moment = application_->clock.now();
    const engine::Random random = application_->random;
    application_.reset();
    phone.relaunch();
    application_ = std::make_unique<engine::App>();
    application_->random = random;
    return setDate(moment);
}

Game& Game::launch() {
    quit();
    scene::launch(*application_, phone);
    // This has to come before step(), which refuses to run while the flag is down.
    running_ = true;
    return step();
}

Game& Game::boot() {
    // The condition has a side effect: it is tested before each step, so an advert that shows on
    // the way to the main scene is closed there and does not hold up the start.
    launch().waitUntil([this] {
        if (phone.advertScreen.showing()) phone.advertScreen.close();
        return application_->sceneName() == "MainScene";
    });
    return step(3);  // the start steps, then the answers to what they asked of the platform
}

void Game::requireRunning() const {
    if (!running_) throw Failure("the game is not running");
}

// The scene name is tested first because GM is dereferenced without a test of its own.
GameMnger& Game::gm() const {
    if (application_->sceneName() != "MainScene") throw Failure("the main scene is not running");
    return *GameMnger::GM;
}

Game& Game::step(int count) {
    for (int i = 0; i < count; ++i) {
        // Asked before each step, not once, because a listener or a condition may quit the game in
        // between. With a count of 0 nothing is asked.
        requireRunning();
        // Listeners and the pilot act before the application steps, so the input they give is
        // there for this same step.
        beforeStep.emit();
        pilot.step();
        application_->step();
    }
    return *this;
}

Game& Game::wait(float duration) {
    // With no game to step, only the calendar moves on.
    if (!running_) return setDate(application_->clock.now().addSeconds(duration));
    return step(stepsIn(duration));
}

Game& Game::waitUntil(const std::function<bool()>& condition, float limit) {
    // Tests before it steps, so a condition that already holds costs no time. A limit worth 3
    // steps gives up to 3 steps and 4 tests, the last one after the final step; a limit of 0 gives
    // a single test.
    for (int left = stepsIn(limit); !condition(); --left) {
        if (left <= 0) throw Failure(fmt::format("still waiting after {} s, at\n{}", limit, screen()));
        step();
    }
    return *this;
}

Game& Game::waitFor(std::string_view name, float limit) {
    try {
        return waitUntil([&] { return shown(name); }, limit);
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{} is not shown: {}", name, failure.what()));
    }
}

// Asks for the candidates anew before each step, as objects may come and go meanwhile. It taps
// when two looks in a row find points less than 8 units apart, so at least one step always passes
// first. Points at x = 100, 60 and 55 lie 40 and then 5 apart, and the third look taps. A look
// that finds nothing clears the earlier point, and the comparison starts over.
bool Game::tapFirstReachable(const std::function<std::vector<Object*>()>& candidates) {
    // A press on something that is still moving fast could end beside it.
    std::optional<Vec2> before;
    for (int left = stepsIn(tapPatience); left > 0; --left) {
        std::optional<Vec2> point;
        for (const Object* object : candidates()) {
            // Once a point is found, later candidates are not tried, which also keeps their scroll
            // views still.
            if (!point) point = scrollIntoReach(*object);
        }
        if (point && before && glm::distance(*point, *before) < 8) {
            // The point is on the screen, while tapAt() takes canvas units and adds the half
            // canvas back.
            tapAt(*point - engine::canvasSize / 2.F);
            return true;
        }
        before = point;
        step();
    }
    return false;
}

Game& Game::tap(std::string_view name) {
    if (tapFirstReachable([name] { return findShown(name); })) return *this;
    const char* reason = shown(name) ? "covered or takes no press" : "not shown";
    throw Failure(fmt::format("{} is {}, at\n{}", name, reason, screen()));
}

Game& Game::tap(Object& object) {
    // Copied now, because the object may be gone by the time the failure is worded.
    const std::string path = object.path();
    const Ref<Object> target = object;
    // The vector holds the target once or not at all: the round brackets pick the constructor that
    // takes a count and a value.
    if (tapFirstReachable([&] { return std::vector<Object*>(target && target->active() ? 1 : 0, target); }))
        return *this;
    throw Failure(fmt::format("{} is hidden, covered or takes no press, at\n{}", path, screen()));
}

Game& Game::tapAt(Vec2 point) { return drag(point, point, 0); }

Game& Game::drag(Vec2 from, Vec2 to, float duration) {
    application_->input.press(engine::Input::mouse, toScreen(from));
    step();
    // A drag over some distance makes at least one move, even with no duration; a tap makes none,
    // and the loop that divides by the count is skipped. Equal points with a duration hold the
    // press in place.
    const int moves = std::max(stepsIn(duration), from == to ? 0 : 1);
    for (int i = 1; i <= moves; ++i) {
        // With 4 moves the shares are 0.25, 0.5, 0.75 and 1, so the last move lands on the end
        // point before the release.
        const float share = static_cast<float>(i) / static_cast<float>(moves);
        application_->input.move(engine::Input::mouse, toScreen(from + (to - from) * share));
        step();
    }
    application_->input.release(engine::Input::mouse);
    return step();
}

Game& Game::back() {
    application_->input.pressBack();
    return step();
}

Game& Game::watchAdvert() { return waitFor("Advert/Collect", 5).tap("Advert/Collect").wait(0.2F); }

Game& Game::skipAdvert() { return tap("Advert/Skip").wait(0.2F); }

Game& Game::confirmPurchase() { return tap("StoreDialog/Confirm").step(); }

bool Game::shown(std::string_view name) const { return !findShown(name).empty(); }

bool Game::reachable(std::string_view name) const {
    return std::ranges::any_of(findShown(name),
                               [](const Object* object) { return reachablePoint(*object).has_value(); });
}

Object& Game::find(std::string_view name) const {
    const std::vector<Object*> found = findShown(name);
    if (found.empty()) throw Failure(fmt::format("{} is not shown, at\n{}", name, screen()));
    return *found.front();
}

std::string Game::text(std::string_view name) const { return captionOf(find(name)); }

bool Game::interactable(std::string_view name) const { return find(name).get<Button>().interactable(); }

// Outside the main scene gm() would throw, so the scene's name takes the place of the state.
// Failure messages call this too, so with no game running they give way to the one from
// requireRunning().
std::string Game::screen() const {
    requireRunning();
    const bool inMainScene = application_->sceneName() == "MainScene";
    std::string lines = fmt::format("GS={}\n", inMainScene ? nameOf(gm().GS) : application_->sceneName());
    for (const Label* label : visibleLabels()) {
        lines += fmt::format("label {} {}\n", label->object().path(), onOneLine(label->text()));
    }
    for (const Button* button : visibleButtons()) {
        const Object& object = button->object();
        lines += fmt::format("button {} {}{}{}\n", object.path(), onOneLine(captionOf(object)),
                             button->interactable() ? "" : " (disabled)", reachablePoint(object) ? "" : " (covered)");
    }
    return lines;
}

void Game::shot(const std::filesystem::path& file, glm::ivec2 size) const {
    requireRunning();
    engine::saveScreenshot(*application_, file, size);
}

}  // namespace driver
