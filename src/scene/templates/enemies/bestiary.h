#pragma once

#include <span>
#include <string_view>

#include "engine/engine.h"

/// One kind of thing that a level can send at the player.
struct EnemyType {
    enum class Role {
        Flyer,
        Ground,
        SupplyCarrier,
        PowerCarrier,
        Mine,    ///< kills on touch
        Chaser,  ///< steers itself
        Diver,   ///< descends by itself, and stays until it is shot down
        Saw,     ///< kills on touch, is not counted, and has to leave by the bottom
        Strike,  ///< a rocket or a beam from off the screen
    };

    /// Also the name of its picture.
    std::string_view name;
    Role role;
    float hp;
    /// The hit box; with a height of 0, a circle of that diameter.
    Vec2 size;
    /// How fast it flies unless its wave says otherwise.
    float speed;
    int coins;
    /// Adds guns, engines and behaviour to the body.
    Template equip;
    /// For a chaser: adds its steering to the mover.
    Template steering = {};

    /// Whether the stage counts it among its enemies.
    bool counted() const { return role != Role::Saw && role != Role::Strike; }
    /// How far it extends from its centre, at the most.
    float reach() const { return glm::length(size) / 2 + 0.3F; }
    void build(Object& self) const;
};

std::span<const EnemyType> bestiary();
