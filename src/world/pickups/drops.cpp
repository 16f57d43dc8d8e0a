/*
 * Moves dropped coins and items down the screen and toward the plane once it is near. Each Start2
 * calls attune first, since inReach and pull depend on the target it reads.
 */
#include "world/pickups/drops.h"

#include "core/game_mnger.h"
#include "world/heading.h"

void Drop::attune() {
    Target = GM->Target;
    MagnetMeter = GM->NUM_MagnetMeter;
}

bool Drop::inReach() const { return Target && glm::distance(object().position(), Target->position()) <= MagnetMeter; }

void Drop::pull() { object().setPosition(moveTowards(object().position(), Target->position(), Speed * deltaTime())); }

Routine CoinDrop::Start2() {
    attune();
    Speed = randomFloat(1, 8);
    const float RandomY = randomFloat(0.03F, 0.06F);
    const float RandomX = randomFloat(-0.005F, 0.005F);
    for (;;) {
        if (GM->GS != GameState::Pause) {
            object().setPosition(withinScreenWidth(object().position() - Vec3{RandomX, RandomY, 0}));
            if (inReach()) {
                // The pull grows by 1.1 for every frame in reach and is not lost on leaving it.
                Speed += 1.1F;
                pull();
            }
        }
        co_await nextFrame();
    }
}

Routine ItemDrop::Start2() {
    attune();
    tween::localMoveY(object(), -20, 5).ease(Ease::InQuad);
    for (;;) {
        if (GM->GS != GameState::Pause && inReach()) {
            // From 1, steps of 0.8 carry the speed to 6.6, where this check stops it.
            if (Speed < 6) Speed += 0.8F;
            pull();
        }
        co_await nextFrame();
    }
}
