#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/host/host.h"

namespace {

/// A frame of 540 x 960 with that many turned sprites, a third of them additive. Reading the pixels back is included,
/// since only that waits for the rasteriser. Run with LIBGL_ALWAYS_SOFTWARE=1 for software OpenGL.
void drawSprites(benchmark::State& state) {
    engine::App app;
    const Picture pictures[] = {"items/coin", "effects/glow", "effects/fire"};
    for (int index = 0; index < state.range(0); ++index) {
        Object& object = app.scene().root().add("Sprite", {randomFloat(-5.5F, 5.5F), randomFloat(-8, 12), 0});
        object.rotate({0, 0, randomFloat(0, 360)});
        auto& sprite = object.add<Sprite>(pictures[index % 3]);
        sprite.size = {0.4F, 0.4F};
        sprite.blend = index % 3 == 1 ? Blend::Additive : Blend::Normal;
    }
    app.step();
    engine::takeScreenshot(app);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(engine::takeScreenshot(app));
}

BENCHMARK(drawSprites)->Arg(0)->Arg(2000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
