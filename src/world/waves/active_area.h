#pragma once

#include "engine/engine.h"

/// The play area. An enemy can be hit once it has entered, and escapes by leaving; anything else that leaves goes back
/// to its pool.
class ActiveArea final : public Component {
public:
    static constexpr Vec2 halfSize{6.5F, 12.5F};
    /// A saw is only gone once it leaves at this height or lower.
    static constexpr float sawExitY = -12;

    /// Clears the stage if no counted enemy and no saw is left.
    static void StageClearCheck();

private:
    void onTriggerEnter(Collider& other) override { AreaEnter(other); }
    void onTriggerExit(Collider& other) override { AreaExit(other); }

    static void AreaEnter(Collider& other);
    static void AreaExit(Collider& other);
};
