#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/clock.h"
#include "engine/app/input.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/objects/scene.h"

namespace engine {

class PointerRouter;

/// How a scene is made.
struct SceneRecipe {
    std::function<void(Scene&)> build;
    /// Slow work that a background load does beforehand, one job to a step.
    std::vector<std::function<void()>> preparation;
};

/// The running application, with no window: clocks, input, the random source and the current scene. There is one at a
/// time. A host (the real window, or a test) feeds it input and calls step().
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Clock clock;
    Random random;
    Input input;
    Signal<> beforeStep;
    Signal<> afterStep;
    /// Gives the template of a name, such as a level's. Throws for a name that it
    /// does not know.
    std::function<Template(const std::string&)> loadTemplate;
    /// While set the scene stands still and takes no input; only the overlay steps.
    bool frozen = false;

    /// An empty scene until one is loaded.
    Scene& scene() const { return *scene_; }
    const std::string& sceneName() const { return sceneName_; }
    /// A second scene that outlives scene changes. Its canvas is drawn over everything and is offered presses first.
    Scene& overlay() const { return *overlay_; }

    void addScene(std::string name, SceneRecipe recipe);
    /// Replaces the scene at the end of this step, or before the next when no step is running.
    void loadScene(const std::string& name);
    /// Prepares a scene while the current one runs. Progress rises to 0.9 and waits there for activateLoadedScene().
    void loadSceneInBackground(const std::string& name);
    float loadProgress() const;
    void activateLoadedScene();

    void step();

    bool paused() const { return paused_; }
    void setPaused(bool paused);
    /// Asks the host to end the application.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Tells the scene of the quit and destroys it. The destructor does so if nobody has.
    void quit();

private:
    struct Load {
        std::string name;
        std::size_t jobsDone = 0;
        bool released = false;
    };

    void prepareLoad();
    void finishLoad();

    std::map<std::string, SceneRecipe> recipes_;
    std::optional<Load> load_;
    std::string sceneName_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> overlay_;
    std::unique_ptr<PointerRouter> router_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool ended_ = false;
};

App& app();

inline Scene& currentScene() { return app().scene(); }
inline Camera& mainCamera() { return app().scene().camera(); }
inline const Input& input() { return app().input; }
inline Refs<Object> findByTag(Tag tag) { return currentScene().findByTag(tag); }

inline float deltaTime() { return app().clock.delta(); }
inline float gameTime() { return static_cast<float>(app().clock.gameTime()); }
inline double realTime() { return app().clock.realTime(); }
inline float timeScale() { return app().clock.timeScale; }
inline void setTimeScale(float scale) { app().clock.timeScale = scale; }
inline DateTime now() { return app().clock.now(); }

/// From `low` to `high`, both included.
inline int randomInt(int low, int high) { return app().random.between(low, high); }
/// From 0 to `count` - 1.
inline int randomIndex(std::size_t count) { return randomInt(0, static_cast<int>(count) - 1); }
inline float randomFloat(float low, float high) { return app().random.uniform(low, high); }

}  // namespace engine
