#pragma once

#include "core/game_mnger.h"
#include "driver/flight.h"
#include "player/player.h"
#include "support/journey.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"
#include "world/projectiles/bullet.h"

/// A plane in an empty sky, with nothing in it but what the test puts there.
class EmptySky : public Journey {
protected:
    void takeOff(int planeIndex = 0, int droneIndex = 0, int grade = 0) {
        driver::fly(game,
                    {.plane = planeIndex, .drone = droneIndex, .planeGrade = grade, .levelObject = [](Object&) {}});
        game.waitUntil([&] { return gm().OBJ_GameplayUI_Item->active(); });
        gm().NUM_allEnemies = 100;
    }

    Player& plane() { return gm().OBJ_Player->get<Player>(); }
    Slider& hitPoints() { return *gm().Slider_playerHp; }

    /// Something on the given layer that stands still.
    static Object& addShot(Layer layer, Vec3 at) {
        const auto shot = [layer](Object& self) {
            self.setLayer(layer);
            self.add<Body>();
            self.add<Collider>(0.2F);
            self.add<Bullet>().speed = 0;
            if (layer == layers::Enemy) armour(self);
        };
        return instantiate(shot, currentScene().root(), at).show();
    }

    /// Lets the plane touch something on that layer.
    void meet(Layer layer) {
        Object& thing = addShot(layer, plane().object().position());
        game.step(2);
        thing.hide();
    }

    /// A target as wide as the screen that takes any amount of fire.
    Enemy& addTarget() {
        const auto target = [](Object& self) {
            self.tag = tags::Enemy;
            self.setLayer(layers::Enemy);
            self.add<Collider>(Vec2{11, 2});
            armour(self);
        };
        Enemy& enemy = instantiate(target, currentScene().root().add("Mover"), {0.5F, 3, 0}).get<Enemy>();
        game.step(2);
        return enemy;
    }

    float damageIn(const Enemy& target, float duration) {
        const float before = target.hpSlider->value();
        game.wait(duration);
        return before - target.hpSlider->value();
    }

private:
    static void armour(Object& self) {
        auto& enemy = self.add<Enemy>();
        enemy.NUM_enemyHp = 1e6;
        enemy.RD = self.add<Sprite>();
        enemy.hpSlider = self.add("Bar").add<Slider>();
    }
};
