/*
 * Changes a bullet's speed in timed steps after launch. Each step goes through setSpeed, which
 * writes the bullet's stored speed and its velocity together, so that the two agree. In the plain
 * braking and speeding loops the limit is tested before a step is taken, so the last step may go a
 * little past it.
 */
#include "world/projectiles/speed_modifiers.h"

#include "world/heading.h"
#include "world/projectiles/bullet.h"

void BulletRandomSpeed::onStart() { get<Bullet>().speed = randomFloat(min, max); }

float SpeedModifier::setSpeed(float speed) {
    get<Bullet>().speed = speed;
    flyAlongUp(object(), speed);
    return speed;
}

Routine BulletSpeedDown::BulletSpeed() {
    // The first cut comes at once: a launch speed of 10 with the default step starts at 9.5.
    float speed = setSpeed(NUM_bulletSpeed - NUM_downSpeed);
    while (speed > NUM_endSpeed) {
        co_await seconds(0.1F);
        co_await nextFrame();
        speed = setSpeed(speed - NUM_downSpeed);
    }
}

Routine BulletSpeedDown_Player7::BulletSpeed() {
    constexpr float NUM_downSpeed = 10;
    NUM_bulletSpeed = static_cast<float>(randomInt(40, 45));
    const auto NUM_endSpeed = static_cast<float>(randomInt(15, 20));
    setSpeed(NUM_bulletSpeed);
    co_await seconds(0.2F);
    // With draws of 42 and 17 the speeds are 42, 32 and 22. The loop ends before 12, and the call
    // after it sets exactly 17.
    for (float speed = NUM_bulletSpeed - NUM_downSpeed; speed > NUM_endSpeed; speed -= NUM_downSpeed) {
        setSpeed(speed);
        co_await seconds(0.01F);
        co_await nextFrame();
    }
    setSpeed(NUM_endSpeed);
}

Routine BulletSpeedUp::BulletSpeed() {
    setSpeed(NUM_bulletSpeed);
    co_await seconds(NUM_delay);
    // One gain is applied after the delay even if the end speed has already been reached.
    float speed = setSpeed(NUM_bulletSpeed + NUM_speed);
    while (speed < NUM_endSpeed) {
        co_await seconds(0.05F);
        co_await nextFrame();
        speed = setSpeed(speed + NUM_speed);
    }
}
