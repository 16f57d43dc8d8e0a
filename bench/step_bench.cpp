#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

/// Sends back to the bottom whatever leaves the field, as a gun reuses a pooled shot.
class Recycler : public Component {
    void onTriggerExit(Collider& other) override {
        Object& shot = other.object().hide();
        shot.setPosition({randomFloat(-6, 6), -12, 0});
        shot.show();
    }
};

Object& addMover(Object& group, Layer layer, float radius, Vec2 velocity) {
    Object& mover = group.add("Mover", {randomFloat(-6, 6), randomFloat(-12, 12), 0});
    mover.setLayer(layer);
    mover.add<Collider>(radius);
    mover.add<Body>().velocity = velocity;
    return mover;
}

/// One step with that many projectiles, all tested against the field and 40 enemies, beside 10,000 hidden objects.
void stepWithProjectiles(benchmark::State& state) {
    engine::App application;
    const Layer field("Area"), enemies("Enemy"), shots("Bullet(player)");
    engine::meet(shots, {field, enemies});

    Object& group = currentScene().root().add("Group");
    Object& area = group.add("Field");
    area.setLayer(field);
    area.add<Collider>(Vec2{13, 25});
    area.add<Recycler>();
    for (int i = 0; i < 40; ++i) addMover(group, enemies, 0.5F, {0, 0});
    for (int i = 0; i < state.range(0); ++i) addMover(group, shots, 0.12F, {0, randomFloat(4, 28)});
    for (int i = 0; i < 10'000; ++i) addMover(group, shots, 0.12F, {0, 8}).hide();
    application.step();

    for ([[maybe_unused]] auto round : state) application.step();
}

BENCHMARK(stepWithProjectiles)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
