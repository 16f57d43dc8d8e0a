/*
 * Gets a game from any state into a chosen stage, with a save made to suit. `fly` stops the game,
 * writes progress and craft into the save, boots, puts any given level in place of the stage's
 * own, and goes on through `flyFromTheMap`, which works the menus as a player would. `flyToTheEnd`
 * then steps the run until play stops or time is up.
 */
#include "driver/flight.h"

#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/stage/stage_terms.h"
#include "core/stage_table.h"
#include "hangar/craft_tables.h"
#include "scene/levels/level_template.h"

namespace driver {
namespace {

// Gives three stars to every stage up to the flight's own, and to at least the first 11: level 3
// still marks 1 to 11, level 20 marks 1 to 20.
void saveProgressUpTo(Game& game, const Flight& flight) {
    constexpr int lastTutorialStage = 11;
    for (int level = 1; level <= std::max(flight.level, lastTutorialStage); ++level) {
        game.set(stages::starsKey(level), 3);
        if (stages::planeStageAfter(level) != 0) game.set(stages::starsKey(level, true), 3);
    }
    game.set("energy", 100);
}

// Grades count from 0. If they allowed levels 10, 20 and 30, level 15 would need grade 1. The
// search stops at the final grade even if that allows too little.
template <class MaxLevel>
int lowestGradeFor(int level, MaxLevel maxLevel) {
    int grade = 0;
    while (grade < finalGrade && maxLevel(grade) < level) ++grade;
    return grade;
}

void saveCraft(Game& game, const Flight& flight, int plane) {
    // Craft count from 0 here but from 1 in the keys: plane 3 is saved under "playerLevel4".
    const auto own = [&](std::string_view kind, int craft, int level, int grade) {
        game.set(formatText("{0}Unlock{1}", kind, craft + 1), 1)
            .set(formatText("{0}Level{1}", kind, craft + 1), level)
            .set(formatText("{0}Grade{1}", kind, craft + 1), grade);
    };
    const int planeLevel = flight.planeLevel.value_or(recommendedPlaneLevel(flight.level, flight.difficulty));
    const int droneLevel = flight.droneLevel.value_or(recommendedDroneLevel(flight.level, flight.difficulty));
    // Worked out from the level really flown, so a level given by the caller also gets a grade
    // that allows it.
    const int planeGrade = lowestGradeFor(planeLevel, [](int grade) { return planeGradeStep(grade, false)->maxLevel; });
    const int droneGrade = lowestGradeFor(droneLevel, [](int grade) { return droneGradeStep(grade).maxLevel; });
    own("player", plane, planeLevel, flight.planeGrade.value_or(planeGrade));
    own("drone", flight.drone, droneLevel, flight.droneGrade.value_or(droneGrade));
    game.set("currentPlayer", plane).set("currentDrone", flight.drone);
}

}  // namespace

void fly(Game& game, const Flight& flight) {
    // Counts from 1; 0 means that no plane stage opens after this level.
    const int position = flight.planeStage ? stages::planeStageAfter(flight.level) : 0;
    if (flight.level < 1 || flight.level > stages::count || (flight.planeStage && position == 0)) {
        throw Failure(formatText("there is no such stage as {0}", flight.level));
    }
    // The save is changed while the game is down, so that the boot below starts from it.
    game.quit();
    // No coins is taken as the sign of a save that has yet to be filled.
    if (game.savedInt("coin") == 0) game.load(Save::Early);
    saveProgressUpTo(game, flight);
    // The reward table numbers planes from 1.
    saveCraft(game, flight, flight.planeStage ? stages::planeStageRewards(position).plane - 1 : flight.plane);
    game.boot();

    // A level text takes precedence over a level object. With neither, the loader is left as it
    // is.
    const Template standIn =
        flight.levelText.empty() ? flight.levelObject : levelTemplate(parseLevel("Flight", flight.levelText));
    // The loader ignores the name it is asked for, so replays get the same level. It keeps its own
    // copy, which the returned reference points into.
    if (standIn) app().loadTemplate = [standIn](const std::string&) -> const Template& { return standIn; };

    game.gm().Close_DailyReward();
    flyFromTheMap(game, flight);
}

void flyFromTheMap(Game& game, const Flight& flight) {
    GameMnger& gm = game.gm();
    gm.Go_Map();
    game.wait(0.5F);
    // Both lists of buttons start at 0, while levels and plane stages start at 1.
    const auto& button = flight.planeStage ? gm.OBJ_LevelSelectBtn_Plane[stages::planeStageAfter(flight.level) - 1]
                                           : gm.OBJ_LevelSelectBtn[flight.level - 1];
    button->get<LevelSelect>().SelectLevel();
    gm.selectDifficulty(flight.difficulty);
    gm.GameStart();
    // The level appears some time after the start, so callers may rely on it only once this wait
    // is over.
    game.waitUntil([&] { return gm.OBJ_tempCurrentLevel != nullptr; }, 3);
}

bool flyToTheEnd(Game& game, float limit) {
    const double deadline = realTime() + limit;
    while (game.gm().playing() && realTime() < deadline) game.step();
    // Asks the game again instead of the clock, so a run that ends on the very last step still
    // counts as ended.
    return !game.gm().playing();
}

}  // namespace driver
