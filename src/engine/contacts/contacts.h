#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/contacts/collider.h"
#include "engine/contacts/shape.h"

namespace engine {

/// Moves a scene's bodies and tells its colliders whom they touch. Colliders are listed by layer, and only lists whose
/// layers meet are compared: with thousands of shots and few targets, that beats any spatial index.
class Contacts {
public:
    void meet(Layer a, Layer b);
    std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) const;

    void add(Body& body);
    void remove(Body& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void changeLayer(Collider& collider);

    /// The live colliders of a layer, in no order.
    std::span<Collider* const> on(Layer layer) const { return colliders_[layer.index()]; }

    void step(float delta);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        Collider* collider;
        std::uint32_t epoch;

        bool unchanged() const { return collider->epoch_ == epoch; }
    };

    struct Event {
        Side first, second;
        Phase phase;
        Overlap overlap;
    };

    void moveBodies(float delta);
    void placeShapes(float delta);
    void compareLayers(int first, int second);
    void record(Collider& a, Collider& b, const Overlap& overlap);
    void findExits(Collider& collider);
    static void deliver(const Event& event);
    static void tell(Collider& collider, Collider& other, Phase phase, Vec2 point, Vec2 normal);

    std::vector<Body*> bodies_;
    std::array<std::vector<Collider*>, Layer::limit> colliders_;
    std::array<std::vector<Shape>, Layer::limit> shapes_;
    std::array<LayerMask, Layer::limit> matrix_;
    std::vector<Event> events_;
    std::uint64_t lastSerial_ = 0;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
