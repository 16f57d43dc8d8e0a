/*
 * Scrolls the ground, sends the clouds past and sets the light of a place. StartBackground
 * restarts two routines: one brakes the shared NUM_speed, and the other moves the clouds by it, so
 * clouds and ground slow down together. The scroll itself runs on every update and lifts tiles
 * that have dropped out below back to the top.
 */
#include "world/scenery/bg_manager.h"

#include "core/game_mnger.h"

void BgManager::StartBackground() {
    Object& camera = mainCamera().object();
    tween::kill(camera);
    tween::shake(camera, 3.5F, 0.1F, 10, 30);
    restart<&BgManager::StartBackground2>();
    restart<&BgManager::StartCloud>();
    Lighting();
}

Routine BgManager::StartBackground2() {
    constexpr float cruisingSpeed = 1;
    // Steps of 1.1 from 40 reach 1.5 and then 0.4, so the line after the loop is needed to settle
    // on exactly 1.
    for (NUM_speed = 40; NUM_speed > cruisingSpeed;) {
        NUM_speed -= 1.1F;
        co_await seconds(0.1F);
        co_await nextFrame();
    }
    NUM_speed = cruisingSpeed;
}

Routine BgManager::StartCloud() {
    Object& clouds = *pooledObjects[cloudLayer];
    clouds.hide().setPosition({0, 0, 0});
    co_await seconds(0.4F);
    clouds.show();
    while (clouds.position().y > -80) {
        clouds.translate({0, -(NUM_speed + 0.2F) * deltaTime(), 0});
        co_await nextFrame();
    }
    clouds.hide();
}

void BgManager::BackgroundScroll() {
    for (int i = 0; i < tileCount; ++i) pooledObjects[i]->translate({0, -NUM_speed * deltaTime(), 0});
    // When tile 1 drops to -25 it goes 20 above tile 2, which makes the order 0, 2, 1, and tile 0
    // goes next. Counting down handles 1 before 0, so if both drop out in one frame, 0 is stacked
    // on the place 1 has just taken.
    for (int i = tileCount - 1; i >= 0; --i) {
        if (pooledObjects[i]->position().y > -25) continue;
        const Vec3 top = pooledObjects[(i + 1) % tileCount]->position();
        pooledObjects[i]->setPosition({top.x, top.y + tileLength, groundZ});
    }
}

void BgManager::Lighting() {
    engine::Lighting& light = currentScene().lighting;
    light.ambient = NUM_AmbientColor;
    light.fogStart = NUM_FogStart;
    light.fogEnd = NUM_FogEnd;

    // In mode 0 the last digit of the level decides: level 15 is night and level 17 is day. Other
    // modes draw 1 for day or 2 for night.
    const int digit = GM->NUM_gameMode != 0 ? randomInt(1, 2) : GM->NUM_currentLevel % 10;
    const bool night = digit == 2 || digit == 5 || digit == 6 || digit == 8;
    // Ambient light and fog distances are set by now; a place without a day rig keeps its fog
    // colour.
    if (!OBJ_DayLight) return;
    OBJ_DayLight->setActive(!night);
    OBJ_NightLight->setActive(night);
    light.fog = night ? NUM_FogNightColor : NUM_FogColor;
}
