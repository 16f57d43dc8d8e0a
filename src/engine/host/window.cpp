/*
 * Runs the application in a real window at a fixed step rate. Each turn of the loop handles
 * waiting events, runs the steps that are due, draws once, updates the sound and sleeps until
 * nextStep_, the time at which the next step is due. Pausing and stalls move nextStep_ forward
 * instead of leaving steps to be made up. The application is held by reference and must outlive
 * the window.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/app/app.h"
#include "engine/audio/audio_output.h"
#include "engine/host/allocator.h"
#include "engine/host/display.h"
#include "engine/host/event_translator.h"
#include "engine/host/frame_log.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// The real window and its loop: events, the steps that are due, a picture, sleep.
class GameWindow {
public:
    GameWindow(App& app, const std::string& title, Picture icon)
        : app_(app),
          display_(Display::Kind::Window, title),
          renderer_(display_.device(), Haste::KeepTime),
          events_(app) {
        if (icon) display_.setIcon(Bitmap::load(icon.file()));
    }

    void run() {
        audio_ = AudioOutput::open();
        nextStep_ = Timer::now();
        while (!app_.quitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
            if (app_.paused()) {
                waitWhilePaused();
                continue;
            }
            log_.beginFrame();
            step();
            log_.stepsDone();
            draw();
            if (audio_) audio_->update();
            std::this_thread::sleep_until(nextStep_);
        }
        app_.quit();
    }

private:
    using Timer = std::chrono::steady_clock;
    static constexpr Timer::duration stepTime = std::chrono::nanoseconds(1'000'000'000 / Clock::stepsPerSecond);
    static constexpr int mostStepsInAFrame = 4;

    void translate(const SDL_Event& event) {
        glm::ivec2 size;
        // Window units, as mouse events use, which on a dense display differ from the pixels that
        // draw asks for.
        SDL_GetWindowSize(display_.window(), &size.x, &size.y);
        events_.translate(event, size);
    }

    void waitWhilePaused() {
        if (audio_) audio_->setPaused(true);
        for (SDL_Event event; app_.paused() && !app_.quitRequested() && SDL_WaitEvent(&event);) {
            // Done before each event, so that the one that ends the pause finds nextStep_ up to
            // date and no steps owed.
            skipMissedSteps();
            translate(event);
        }
        if (audio_) audio_->setPaused(false);
    }

    /// A second step runs only once it is well overdue. Otherwise a display that refreshes at almost our own rate
    /// would get now none and now two.
    void step() {
        // The start time is taken once, so slow steps do not call for more steps. Starting 1.6
        // steps late, the first leaves 0.6 and a second runs; starting 1.4 late leaves 0.4, and
        // one is enough.
        const auto behind = [&, start = Timer::now()] { return start > nextStep_ + stepTime / 2; };
        int steps = 0;
        do {
            app_.step();
            nextStep_ += stepTime;
        } while (behind() && ++steps < mostStepsInAFrame && !app_.quitRequested());
        // Still behind after at most four steps, so the rest is given up.
        if (behind()) skipMissedSteps();
    }

    /// After a stall the game goes on from where it stood rather than racing to catch up.
    void skipMissedSteps() {
        // If the next step is not yet due, nothing is skipped and nextStep_ stays.
        const auto resumed = std::max(Timer::now(), nextStep_);
        app_.clock.skipRealTime(std::chrono::duration<double>(resumed - nextStep_).count());
        nextStep_ = resumed;
    }

    void draw() {
        glm::ivec2 output;
        SDL_GetRendererOutputSize(display_.device(), &output.x, &output.y);
        const Letterbox box(output);
        renderer_.draw(app_, box.topLeft, box.size);
        // Marked before presenting, which may wait for the display.
        log_.drawListDone();
        SDL_RenderPresent(display_.device());
        log_.endFrame(app_.sceneName());
    }

    App& app_;
    // The renderer uses this display's device, so the display must be declared first and destroyed
    // after it.
    Display display_;
    Renderer renderer_;
    EventTranslator events_;
    std::unique_ptr<AudioOutput> audio_;
    FrameLog log_;
    Timer::time_point nextStep_;
};

}  // namespace

int runInWindow(App& app, const std::string& title, Picture icon) {
    // Set before the window and its pictures allocate anything.
    returnLargeBlocksToTheSystem();
    try {
        GameWindow(app, title, icon).run();
        return EXIT_SUCCESS;
    } catch (const NoDisplay& error) {
        // The window object is already destroyed here, so the refusal box starts a video system of
        // its own. Other exceptions pass through to the caller.
        refuseToStart(title, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
