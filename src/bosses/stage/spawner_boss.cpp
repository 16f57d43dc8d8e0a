/*
 * Runs one spawning routine for each stage of the fight: escorts from arrival, rockets from the
 * opening, lasers from the threshold. All three go through spawn, which has no end of its own, so
 * each hook stops the routine of the stage before.
 */
#include "bosses/stage/spawner_boss.h"

#include "core/game_mnger.h"

SpawnerBoss::SpawnerBoss(std::string_view achievement, Timetables timetables)
    : GroupedBoss({.achievement = achievement, .threshold = 0.6F}), timetables_(std::move(timetables)) {}

void SpawnerBoss::onArrival() {
    BossMoving1();
    start<&SpawnerBoss::Enemy_On>();
}

void SpawnerBoss::onOpening() {
    stop<&SpawnerBoss::Enemy_On>();
    start<&SpawnerBoss::EnemyRocket_On>();
    armHullGun();
    switchOn({OBJ_weaponMain[OpenWeapon]});
}

void SpawnerBoss::onThreshold() {
    switchOff({OBJ_weaponMain[OpenWeapon]});
    switchOn({OBJ_weaponMain[EnragedWeapon]});
    stop<&SpawnerBoss::EnemyRocket_On>();
    start<&SpawnerBoss::EnemyLaser_On>();
}

void SpawnerBoss::disarm() {
    silence(*OBJ_weaponMain[HullGun]);
    switchOff({OBJ_weaponMain[EnragedWeapon]});
    stop<&SpawnerBoss::EnemyLaser_On>();
}

Routine SpawnerBoss::spawn(Template what, Timetable timetable, Beats beats) {
    // The challenges' difficulty, one above Hard, has the pace of Easy.
    const auto difficulty = static_cast<std::size_t>(GM->NUM_currentDifficulty);
    const float beat = beats[difficulty < beats.size() ? difficulty : 0];
    co_await seconds(timetable.firstWait);
    // A round needs at least one entry, as an empty one would leave this loop with nothing to wait
    // for.
    while (true) {
        for (const Spawn& step : timetable.round) {
            Enemy_Instantiate({step.x, timetable.y, -1}, what);
            // Difficulty scales the beats but not the extra wait: 3 beats of 1.5 seconds with 1
            // extra give 5.5.
            co_await seconds(step.beats * beat + step.extraWait);
        }
    }
}

void SpawnerBoss::Enemy_Instantiate(Vec3 EnemyPos, const Template& what) {
    // Without a template nothing appears, but the timetable runs on.
    if (what) instantiate(what, *object().parent()->parent()).setLocalPosition(EnemyPos);
}
