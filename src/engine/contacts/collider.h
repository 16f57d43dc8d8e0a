#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/objects/object.h"

namespace engine {

/// Moves its object at a velocity, in world units a second. Nothing pushes back.
class Body final : public Component {
public:
    Vec2 velocity{0};

private:
    friend class Contacts;

    void onEnable() override;
    void onDisable() override;

    int slot_ = -1;
};

/// A circle or a box that reports contacts to the components of its own object. It follows the object's place, turn and
/// scale, ignores z, and meets the layers that meet() has paired with the object's layer.
class Collider final : public Component {
public:
    explicit Collider(float circleRadius) : radius(circleRadius) {}
    explicit Collider(Vec2 boxSize) : box(boxSize) {}

    float radius = 0;
    /// A box's width and height; zero for a circle.
    Vec2 box{0};
    Vec2 offset{0};
    /// Two solid colliders get onCollisionEnter, with a normal, in place of the trigger callbacks.
    bool solid = false;

    Layer layer() const { return object().layer(); }
    Tag tag() const { return object().tag; }

private:
    friend class Contacts;

    /// A contact in progress, kept by the younger of its two colliders.
    struct Touch {
        Ref<Collider> other;
        std::uint32_t otherEpoch;
        std::uint32_t seen;
    };

    void onEnable() override;
    void onDisable() override;

    std::vector<Touch> touches_;
    const Body* body_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t epoch_ = 0;  ///< changes whenever the collider leaves the scene,
                               ///< which ends its contacts silently
    int slot_ = -1;
    int list_ = 0;
    bool hearsStay_ = true;
};

/// Makes `layer` meet each of `others` in the current scene.
void meet(Layer layer, std::initializer_list<Layer> others);

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// The nearest collider on the ray. One that holds the ray's origin is not hit.
std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

}  // namespace engine
