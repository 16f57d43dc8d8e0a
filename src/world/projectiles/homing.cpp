#include "world/projectiles/homing.h"

#include "core/game_mnger.h"
#include "world/heading.h"

void Homer::fly(float speed) { flyAlongUp(object(), -speed); }

void Homer::RotateToTarget() { steerToward(object(), Target->position(), NUM_homingSpeed); }

Routine Homer::EMove() {
    for (;;) {
        fly(NUM_speed);
        co_await nextFrame();
    }
}

Routine Homer::chase() {
    // At first it steers in every frame and never gives up; after that, in every other.
    constexpr int keenSteps = 50;
    for (int step = 1;; ++step) {
        fly(editSpeed);
        steer();
        if (step > keenSteps) {
            const bool near = glm::distance(object().position(), Target->position()) <= GuideOffDistance;
            if (near || !GM->playing()) co_return;
            co_await nextFrame();
        }
        co_await nextFrame();
    }
}
