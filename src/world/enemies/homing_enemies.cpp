/*
 * Drives three kinds of pursuer toward GM->Target. Homming_Enemy flies straight until its delay
 * ends and then chases; Homming_SuicideEnemy starts its chase at once but holds back its turning;
 * MineHoming shifts its position directly and never rotates.
 */
#include "world/enemies/homing_enemies.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "world/enemies/enemy.h"

void Homming_Enemy::onStart() {
    Target = GM->Target;
    if (NUM_speed == 0) {
        start<&Homming_Enemy::Homing>();
        return;
    }
    const Enemy* enemy = object().childCount() > 0 ? object().child(0).find<Enemy>() : nullptr;
    // Negative speeds are the faster the lower they are: -4 against a minimum of -6 gives -6,
    // while a positive minimum changes nothing.
    if (enemy && enemy->NUM_minMoveSpeed != 0) NUM_speed = std::min(NUM_speed, enemy->NUM_minMoveSpeed);
    start<&Homming_Enemy::EMove>();
    start<&Homming_Enemy::Homing_Move>();
}

Routine Homming_Enemy::Homing() {
    co_await seconds(NUM_beginningTime);
    while (Target) {
        RotateToTarget();
        co_await nextFrame();
    }
}

Routine Homming_Enemy::Homing_Move() {
    co_await seconds(NUM_beginningTime);
    // The straight flight ends first, so that two routines do not drive the object at once.
    stop<&Homming_Enemy::EMove>();
    editSpeed = NUM_homingMoveSpeed;
    co_await chase();
}

void Homming_SuicideEnemy::Start2() {
    Target = GM->Target;
    // Taken before the difficulty factors, so by default the approach is -4 throughout, while the
    // charge is -8, -9.6 on Normal or -11.2 on Hard.
    editSpeed = NUM_speed * 0.5F;
    if (GM->NUM_currentDifficulty == Normal) NUM_speed *= 1.2F;
    if (GM->NUM_currentDifficulty == Hard) NUM_speed *= 1.4F;
    callAfter<&Homming_SuicideEnemy::HomingDelay>(NUM_beginningTime);
    start(chase());
}

void Homming_SuicideEnemy::steer() {
    if (!homingStart) return;
    RotateToTarget();
    editSpeed = NUM_speed;
}

Routine MineHoming::Start2() {
    constexpr float firstSpeed = 2.5F;
    const Ref<Object> Target = GM->Target;
    float Speed = firstSpeed;
    for (;;) {
        if (GM->GS != GameState::Pause && Target) {
            const bool inReach = glm::distance(object().position(), Target->position()) <= MagnetMeter;
            OBJ_Trail->setActive(inReach);
            if (inReach) {
                // Grows per frame, not per second: about 30 frames take it from 2.5 to 4. Leaving
                // the reach starts it over.
                if (Speed <= 4) Speed += 0.05F;
                object().setPosition(moveTowards(object().position(), Target->position(), Speed * deltaTime()));
            } else {
                Speed = firstSpeed;
            }
        }
        co_await nextFrame();
    }
}
