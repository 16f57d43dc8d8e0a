/*
 * Flies four dangerous waves twice, first with the pilot idle and then with it steering, so a
 * survival counts only where standing still is fatal.
 */
#include "journeys/stage/stage_journey.h"

TEST_F(StageJourney, ThePilotSurvivesWhatKillsAPlaneThatStandsStill) {
    for (const char* wave :
         {R"({ at = 1, enemy = "wasp", x = -3, mirror = true, repeat = 6, every = 3 })",
          R"({ at = 2, enemy = "rocket", count = 6, formation = "wall", x = 3 })",
          R"({ at = 2, enemy = "tracking_rocket", repeat = 3, every = 3 })", R"({ at = 2, enemy = "beam" })"}) {
        // Doubled braces come out as single ones in the formatted text; {0} takes the wave. The
        // gnat at 14 gives the level a late last enemy.
        const std::string level = formatText(R"(waves = [{0}, {{ at = 14, enemy = "gnat" }}])", wave);
        for (const bool steers : {false, true}) {
            game.pilot.engaged = steers;
            driver::fly(game, {.level = 20, .difficulty = 2, .levelText = level});
            ASSERT_TRUE(driver::flyToTheEnd(game));
            EXPECT_EQ(gm().GS, steers ? GameState::StageClear : GameState::Continue) << wave;
        }
    }
}
