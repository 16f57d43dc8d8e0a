#include <benchmark/benchmark.h>

#include "driver/flight.h"

namespace {

/// The autopilot plays a stage to its end with no drawing. It must run at 200 times real time or faster.
void wholeStage(benchmark::State& state) {
    driver::Game game;
    game.pilot.engaged = game.pilot.invulnerable = true;
    double played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        driver::fly(game, {.level = static_cast<int>(state.range(0))});
        const double start = realTime();
        state.ResumeTiming();
        if (!driver::flyToTheEnd(game)) state.SkipWithError("the stage did not end");
        played += realTime() - start;
    }
    state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(wholeStage)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
