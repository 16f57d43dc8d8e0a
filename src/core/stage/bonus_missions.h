#pragma once

#include "core/stage/mission_flags.h"
#include "engine/engine.h"

/// The record of a stage's twelve bonus missions, and the judging of a won run against them.
class BonusMissions : public virtual Component {
public:
    /// What the judging leaves for the result to pay.
    struct Winnings {
        int coins = 0;
        int allClear = 0;
    };

    MissionFlags NUM_missionComplete{};
    std::array<Ref<Object>, BonusMissionCount> OBJ_missionClear;
    /// Bursts that are put on a tick or a reward as it appears.
    std::array<Ref<Object>, 5> Eff_missionClear;

    /// Loads the current stage's record and shows that of the current difficulty.
    void Mission_Check();
    void Mission_Save();

    /// Ticks off, one by one, what this run has newly achieved. `winnings` must outlive it.
    Routine judgeMissions(Winnings& winnings);
    void showMissionDone(int mission, bool done);
    /// Plays one of the bursts on an object, with its sound.
    void burstOn(const Object& target, int effect);

private:
    std::int64_t& missionFlag(int mission);
    void achieveMission(int mission);
};
