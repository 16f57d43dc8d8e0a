/*
 * Flies single levels of the campaign and sums up how each went. `campaignSorties` lists what to
 * fly, and `flySortie` takes one entry through a new game: it starts the flight, hands over to the
 * pilot, runs to the end and reads the report from the game's final state. The bullet peak is the
 * exception, as it is gathered by a hook while the run goes on.
 */
#include "driver/campaign/sortie.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "core/stage_table.h"
#include "driver/flight.h"
#include "engine/contacts/contacts.h"
#include "world/layers.h"

namespace driver {
namespace {

int enemyShotsInFlight() {
    std::size_t shots = 0;
    for (const Layer layer : {layers::EnemyBullet, layers::ReflectBullet, layers::EnemyMissile}) {
        shots += currentScene().contacts().on(layer).size();
    }
    return static_cast<int>(shots);
}

// A level with nothing to count gives 0 instead of dividing by zero.
float shareOf(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

// Level 7 gives "Stage_007", or "StagePlane_007" for the plane stage after it.
std::string Sortie::levelName() const { return fmt::format("{}_{:03}", planeStage ? "StagePlane" : "Stage", level); }

// All ordinary stages come first, then the plane stages, each level at difficulties 0, 1 and 2 in
// turn. A level that opens no plane stage is left out of the second half, and the list is empty if
// `from` is above `to`.
std::vector<Sortie> campaignSorties(int from, int to) {
    std::vector<Sortie> sorties;
    for (const bool planeStage : {false, true}) {
        for (int level = from; level <= to; ++level) {
            if (planeStage && stages::planeStageAfter(level) == 0) continue;
            for (const int difficulty : {0, 1, 2}) sorties.push_back({level, planeStage, difficulty});
        }
    }
    return sorties;
}

Debriefing flySortie(const Sortie& sortie, const Piloting& piloting) {
    using enum Debriefing::Result;
    Game game;
    game.seed(piloting.seed);
    // One index picks both plane and drone, though in a plane stage `fly` takes that stage's own
    // plane instead.
    fly(game, {.level = sortie.level,
               .difficulty = sortie.difficulty,
               .planeStage = sortie.planeStage,
               .plane = piloting.craft,
               .drone = piloting.craft,
               .planeLevel = recommendedPlaneLevel(sortie.level, sortie.difficulty) + piloting.levelsAhead,
               .droneLevel = recommendedDroneLevel(sortie.level, sortie.difficulty) + piloting.levelsAhead});
    game.pilot.engaged = !piloting.idle;
    game.pilot.reaction = piloting.reaction;
    game.pilot.invulnerable = piloting.invulnerable;

    Debriefing report;
    // Counted before each step, from the moment the level is in place.
    game.beforeStep([&] { report.peakBullets = std::max(report.peakBullets, enemyShotsInFlight()); });
    const double start = realTime();
    const bool ended = flyToTheEnd(game);

    const GameMnger& gm = game.gm();
    // Play that ended in any state but StageClear is reported as Dead; Stuck means it was still
    // going at the time limit.
    report.result = !ended ? Stuck : gm.GS == GameState::StageClear ? Clear : Dead;
    report.seconds = static_cast<float>(realTime() - start);
    report.killShare = shareOf(gm.NUM_PlayerDestroyEnemies, gm.NUM_allEnemies);
    report.coinShare = shareOf(gm.NUM_earnedCoins, gm.NUM_GetCoinsMission);
    // A lost run counts as 0 whatever the health bar still shows.
    report.hpShare = report.result == Dead ? 0 : gm.Slider_playerHp->value() / gm.Slider_playerHp->maxValue();
    return report;
}

}  // namespace driver
