#pragma once

#include "bosses/stage/stage_boss.h"

/// A boss that calls in help on a timetable: escorts while it is armoured, rockets once it is open, and lasers once it
/// is enraged. The copies stand in the frame of its wave group, so they neither follow it nor go with it.
class SpawnerBoss : public GroupedBoss {
public:
    Refs<Object> OBJ_weaponCenter;
    Template OBJ_Enemy;
    Template OBJ_EnemyRocket;
    Template OBJ_EnemyLaser;

protected:
    /// One copy and the wait after it, which is so many beats and so many seconds more.
    struct Spawn {
        float x = 0;
        float beats = 1;
        float extraWait = 0;
    };

    /// A round of spawns that repeats without end.
    struct Timetable {
        float firstWait = 1;
        float y = 0;
        std::vector<Spawn> round;
    };

    struct Timetables {
        Timetable escorts, rockets, lasers;
    };

    SpawnerBoss(std::string_view achievement, Timetables timetables);

    void onOpening() override;
    void onThreshold() override;
    void disarm() override;

private:
    /// The length of a beat on Easy, Normal and Hard.
    using Beats = std::array<float, 3>;

    void onArrival() override;
    Routine Enemy_On() { return spawn(OBJ_Enemy, timetables_.escorts, {2, 1.5F, 1.25F}); }
    Routine EnemyRocket_On() { return spawn(OBJ_EnemyRocket, timetables_.rockets, {2.5F, 2, 1.5F}); }
    Routine EnemyLaser_On() { return spawn(OBJ_EnemyLaser, timetables_.lasers, {3, 2.5F, 2}); }
    Routine spawn(Template what, Timetable timetable, Beats beats);
    void Enemy_Instantiate(Vec3 EnemyPos, const Template& what);

    Timetables timetables_;
};
