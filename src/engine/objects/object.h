#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/symbol.h"
#include "engine/objects/component.h"

namespace engine {

class Graphic;
class Scene;
class Tween;

/// Changes to how an object and all below it are drawn. Positions and contacts know nothing of them.
struct Appearance {
    float alpha = 1;
    float scale = 1;    ///< about the object's position; a pressed button sinks by it
    bool grey = false;  ///< a disabled button
    Vec3 offset{0};     ///< in the parent's space; shakes write it, which is why they
                        ///< leave no drift
};

/// A node of the scene's tree: a name, a place, ordered children and components.
class Object final : public Referable {
public:
    Object(Scene& scene, std::string objectName);
    ~Object();

    std::string name;
    Tag tag;
    /// The rectangle that images fill, labels fit and presses hit, centred on the
    /// position, in canvas units.
    Vec2 size{0};
    Appearance appearance;

    Scene& scene() const { return scene_; }
    /// The names from the top of the tree down to this object, joined by "/".
    std::string path() const;

    // The tree.

    /// Appends a new child.
    Object& add(std::string childName, Vec3 at = {0, 0, 0});
    /// Appends a new child with a rectangle: the form for UI.
    Object& add(std::string childName, Vec2 at, Vec2 childSize);
    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const;
    template <class Enum>
    requires std::is_enum_v<Enum> Object& child(Enum index) const { return child(static_cast<int>(index)); }
    /// The first descendant of that name, hidden or not.
    Object* findChild(std::string_view childName) const;
    std::span<const std::unique_ptr<Object>> children() const { return children_; }
    /// Appends this object to the children of `newParent`.
    void setParent(Object& newParent, bool keepWorldPose = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// Destroys this object and all below it at the end of the step, or after `delay` seconds of game time.
    void destroy(float delay = 0);

    // Components.

    /// The component comes to life when the scene or template that adds it is complete, or else before the next step.
    template <class T, class... Args>
    T& add(Args&&... args) requires std::is_base_of_v<Component, T> {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach({std::move(component), &typeid(T), &added});
        if constexpr (std::is_base_of_v<Graphic, T>) graphics_.push_back(&added);
        return added;
    }
    template <class T>
    T* find() const {
        if (void* exact = findExact(typeid(T))) return static_cast<T*>(exact);
        if constexpr (!std::is_final_v<T>) {
            for (const Slot& slot : components_) {
                if (auto* derived = dynamic_cast<T*>(slot.component.get())) return derived;
            }
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& get() const {
        T* component = find<T>();
        if (!component) throwMissing(typeid(T));
        return *component;
    }
    /// Looks at this object and then below it, depth first, hidden or not.
    template <class T>
    T* findBelow() const {
        T* found = find<T>();
        for (auto next = children_.begin(); !found && next != children_.end(); ++next) found = (*next)->findBelow<T>();
        return found;
    }
    /// Looks at this object and then at its ancestors.
    template <class T>
    T* findAbove() const {
        T* found = find<T>();
        return found || !parent_ ? found : parent_->findAbove<T>();
    }
    std::span<Graphic* const> graphics() const { return graphics_; }

    // Showing and hiding.

    /// This object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Whether this object and all its ancestors are switched on.
    bool active() const { return active_; }
    Object& setActive(bool on);
    Object& show() { return setActive(true); }
    Object& hide() { return setActive(false); }
    /// Hides and shows, which plays an effect again.
    void reshow() { hide().show(); }

    Layer layer() const { return layer_; }
    void setLayer(Layer layer);

    // The transform. Names without "local" are in world space.

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3{scale}); }

    const Pose& pose() const {
        if (poseStale_) refreshPose();
        return world_;
    }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    /// Moves along the object's own axes.
    void translate(Vec3 by) { setPosition(position() + rotation() * by); }
    /// Turns about the object's own axes.
    void rotate(Vec3 degrees) { setLocalRotation(local_.rotation * euler(degrees)); }

private:
    friend class Contacts;
    friend class Scene;
    friend class Tweens;

    struct Slot {
        std::unique_ptr<Component> component;
        const std::type_info* type;
        void* address;
    };

    void attach(Slot slot);
    void* findExact(const std::type_info& type) const;
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    std::unique_ptr<Object> detach();
    void refreshActive();
    void spreadActive();
    void notifyActive();
    void markPoseStale();
    void refreshPose() const;

    Scene& scene_;
    Object* parent_ = nullptr;
    Pose local_;
    mutable Pose world_;
    mutable bool poseStale_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool everActive_ = false;
    Layer layer_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<Slot> components_;
    std::vector<Graphic*> graphics_;
    std::vector<Tween*> tweens_;
};

/// A function that fills a fresh object: its name, components and children.
using Template = std::function<void(Object&)>;

/// Builds a copy of a template under `parent` and brings it to life.
Object& instantiate(const Template& build, Object& parent);
/// The same, at a place in the world that overrides the template's.
Object& instantiate(const Template& build, Object& parent, Vec3 position, Quat rotation = {1, 0, 0, 0});

template <class T>
T& Component::get() const {
    return object_->get<T>();
}

template <class T>
T* Component::find() const {
    return object_->find<T>();
}

}  // namespace engine
