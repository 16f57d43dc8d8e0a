#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/objects/camera.h"
#include "engine/objects/object.h"

namespace engine {

class Clock;
class Contacts;
class Scheduler;
class Tweens;

/// The light that falls on sprites marked `lit`.
struct Lighting {
    Color ambient = Color::white;  ///< multiplies their colour
    Color fog = Color::white;      ///< multiplies it too, more with distance: not at
                                   ///< all at fogStart, fully at fogEnd
    float fogStart = 100;
    float fogEnd = 200;
};

/// A tree of objects with a camera and a canvas, and all that moves them on by one step.
class Scene {
public:
    explicit Scene(const Clock& clock);
    ~Scene();

    Lighting lighting;

    Object& root() const { return *root_; }
    /// On the root's first child.
    Camera& camera() const { return *camera_; }
    /// A child of the camera, at half the play plane's distance: 256 of its units
    /// are one world unit.
    Object& canvas() const { return *canvas_; }

    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() const { return *scheduler_; }
    Tweens& tweens() const { return *tweens_; }
    Contacts& contacts() const { return *contacts_; }

    /// Runs `construct`, then creates and enables the components that it added.
    /// Nested calls wait for the outermost.
    void build(const std::function<void()>& construct);
    /// The active objects with that tag, in tree order.
    Refs<Object> findByTag(Tag tag) const;
    /// Every object, hidden or not.
    int objectCount() const { return objectCount_; }

    /// Starts, motion and contacts, updates, delayed calls, routines, tweens, late updates, destruction.
    void step();
    void startNewComponents();
    void notifyPause(bool paused);
    void notifyQuit();
    /// Tells everything of its end. The owner calls it while the rest of the application still stands.
    void close();

private:
    friend class Component;
    friend class Object;

    struct Doom {
        Ref<Object> object;
        double time;
    };

    void enlist(Component& component);
    void createNewComponents(std::size_t first);
    void update(Component::Callback callback);
    void delistIdleComponents();
    void destroyDoomed();
    void destroyNow(Object& object);
    static void notifyDestroy(Object& object);
    void forEachActiveComponent(const std::function<void(Component&)>& action);

    const Clock& clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Contacts> contacts_;
    Refs<Component> uncreated_;
    Refs<Component> unstarted_;
    Refs<Component> updated_;
    std::vector<Doom> doomed_;
    int buildDepth_ = 0;
    int objectCount_ = 0;
    std::unique_ptr<Object> root_;
    Camera* camera_ = nullptr;
    Object* canvas_ = nullptr;
};

}  // namespace engine
