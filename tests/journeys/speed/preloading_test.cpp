/*
 * Flies one fight of waves and one against a boss, drawing frames on the way and collecting
 * pictures that were not ready when a frame needed them. An empty collection at the end means that
 * preloading covered the fight.
 */
#include "driver/flight.h"
#include "engine/host/host.h"
#include "engine/render/frame_stats.h"
#include "support/journey.h"

#include <gmock/gmock.h>
#include <set>

namespace {

class PreloadingJourney : public Journey, public testing::WithParamInterface<driver::Flight> {};

TEST_P(PreloadingJourney, NoPictureIsReadFromItsFileDuringTheFight) {
    const auto draw = [] {
        engine::takeScreenshot(app(), {180, 320});
        return engine::frameStats();
    };
    game.pilot.engaged = game.pilot.invulnerable = true;
    // Drawing goes on until loading has settled, so pictures read before the fight are not counted
    // as late.
    driver::fly(game, GetParam());
    while (draw().stillLoading) continue;

    std::set<std::string> late;
    // The limit ends the loop even if the fight never does.
    const double deadline = realTime() + 60;
    for (; gm().playing() && realTime() < deadline; game.wait(0.25F)) {
        for (const Picture picture : draw().latePictures) late.insert(picture.name());
    }
    EXPECT_THAT(late, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fights, PreloadingJourney,
                         testing::Values(driver::Flight{.level = 97, .difficulty = 2, .plane = 2, .drone = 5},
                                         driver::Flight{.level = 60, .plane = 7, .levelText = "boss = 'boss06'"}),
                         [](const auto& flight) { return flight.param.levelText.empty() ? "Waves" : "Boss"; });

}  // namespace
