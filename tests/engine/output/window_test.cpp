/*
 * Feeds hand-made SDL events to the translator and checks what the input and the app make of them,
 * without opening a window. Each send() translates one event for a window of fixed size and then
 * steps the app, so the result can be read straight away. The last test does try to open a window,
 * in a process of its own.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/engine.h"
#include "engine/host/event_translator.h"
#include "engine/host/host.h"

namespace {

class WindowEvents : public testing::Test {
protected:
    /// The window is wider than the game, which stands from x = 230 to 770.
    void send(const SDL_Event& event) {
        events_.translate(event, {1000, 960});
        app_.step();
    }

    // Finger positions are fractions of the window, unlike the mouse, which comes in pixels.
    void sendFinger(SDL_EventType type, SDL_FingerID finger, float x) {
        send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.5F}});
    }

    engine::App app_;
    engine::EventTranslator events_{app_};
};

TEST_F(WindowEvents, TheMouseIsMappedThroughTheLetterbox) {
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 365, .y = 240}});
    EXPECT_TRUE(input().pointerPressed());
    // The game is 540 pixels wide, so a pixel is 1440 / 540 = 8/3 units: (365 - 230) * 8/3 = 360.
    // y is turned over: (960 - 240) * 8/3 = 1920.
    EXPECT_EQ(input().pointerPosition(), Vec2(360, 1920));
}

TEST_F(WindowEvents, FingersAreFollowedApartAndLetGoOnMinimising) {
    sendFinger(SDL_FINGERDOWN, 9001, 0.3F);
    sendFinger(SDL_FINGERDOWN, 9002, 0.7F);
    sendFinger(SDL_FINGERUP, 9001, 0.3F);
    sendFinger(SDL_FINGERMOTION, 9002, 0.5F);
    ASSERT_EQ(input().touchCount(), 1);
    // With the first finger gone, the second one moves up to index 0.
    EXPECT_EQ(input().touch(0).position, Vec2(720, 1280));

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(app_.paused());
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(app_.paused());
    // No finger-up event was sent, so minimising itself must have let go.
    EXPECT_FALSE(input().pointerHeld());
}

TEST(WindowDeathTest, WithNoDisplayItSaysSoInOneLineAndFails) {
    // This style runs the test anew in the child process, so threads of earlier tests cannot
    // disturb it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        // Cleared inside the child, which leaves the parent's environment alone.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        engine::App app;
        std::_Exit(engine::runInWindow(app, "Game"));
    };
    // The pattern spans the whole error output, so a second line would fail the test.
    EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_FAILURE), "^Game: there is no display[^\n]*\n$");
}

}  // namespace
