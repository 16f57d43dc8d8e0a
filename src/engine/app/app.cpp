/*
 * Runs the application step by step and changes scenes only at the start or end of a step. A load
 * is one pending record: prepareLoad runs its jobs one per step, and finishLoad swaps the scene
 * once they are done and the load is released. Within a step the clock and input advance first,
 * then presses are routed, then the scene and the overlay step.
 */
#include "engine/app/app.h"

#include <stdexcept>

#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

App* runningApp = nullptr;

}  // namespace

App& app() {
    if (!runningApp) throw std::logic_error("no application is running");
    return *runningApp;
}

App::App()
    : scene_(std::make_unique<Scene>(clock)),
      overlay_(std::make_unique<Scene>(clock)),
      router_(std::make_unique<PointerRouter>()) {
    if (runningApp) throw std::logic_error("an application is already running");
    runningApp = this;
}

App::~App() {
    quit();
    // Both scenes go before runningApp is cleared, so code that runs during their destruction can
    // still call app().
    scene_.reset();
    overlay_.reset();
    runningApp = nullptr;
}

void App::addScene(std::string name, SceneRecipe recipe) { recipes_[std::move(name)] = std::move(recipe); }

void App::loadScene(const std::string& name) {
    loadSceneInBackground(name);
    // Counts the preparation jobs as done without running them, so the swap need not wait.
    load_->jobsDone = recipes_.at(name).preparation.size();
    activateLoadedScene();
}

void App::loadSceneInBackground(const std::string& name) {
    if (!recipes_.contains(name)) throw std::invalid_argument("there is no scene named " + name);
    // Replaces a load that is still pending, along with its progress.
    load_ = Load{name};
}

float App::loadProgress() const {
    constexpr float prepared = 0.9F;
    if (!load_) return 0;
    const std::size_t jobs = recipes_.at(load_->name).preparation.size();
    // With 1 of 4 jobs done this gives 0.225. A recipe without jobs takes the first branch, which
    // avoids dividing by zero.
    return load_->jobsDone == jobs ? prepared
                                   : prepared * static_cast<float>(load_->jobsDone) / static_cast<float>(jobs);
}

void App::activateLoadedScene() {
    if (load_) load_->released = true;
}

void App::prepareLoad() {
    if (!load_) return;
    const auto& jobs = recipes_.at(load_->name).preparation;
    if (load_->jobsDone < jobs.size()) jobs[load_->jobsDone++]();
}

void App::finishLoad() {
    if (!load_ || !load_->released || load_->jobsDone < recipes_.at(load_->name).preparation.size()) return;
    scene_->close();
    // Clears the pending load before building, so a load requested by the new scene's build is
    // kept for a later finishLoad.
    sceneName_ = std::exchange(load_, std::nullopt)->name;
    scene_ = std::make_unique<Scene>(clock);
    scene_->build([this] { recipes_.at(sceneName_).build(*scene_); });
    scene_->startNewComponents();  // so that no frame shows it as built but not yet started
}

void App::step() {
    if (paused_ || ended_) return;
    finishLoad();
    clock.advance(frozen);
    input.beginStep();
    beforeStep.emit();
    router_->route(input, overlay_->canvas(), frozen ? nullptr : &scene_->canvas());
    if (!frozen) scene_->step();
    overlay_->step();
    prepareLoad();
    finishLoad();
    afterStep.emit();
}

void App::setPaused(bool paused) {
    if (paused == paused_ || ended_) return;
    paused_ = paused;
    if (paused) input.releaseAll();
    scene_->notifyPause(paused);
    overlay_->notifyPause(paused);
}

void App::quit() {
    // The flag is set before anything is notified, so a nested call or the destructor's own does
    // nothing.
    if (std::exchange(ended_, true)) return;
    scene_->notifyQuit();
    scene_->close();
    overlay_->close();
}

}  // namespace engine
