#pragma once

#include "engine/engine.h"

/// The three daily challenges.
class ChallengeMode final : public Component {
public:
    bool OK_victory = false;
    int NUM_challengeStage1 = 0;
    int NUM_tempDiifcult = 0;
    int NUM_challenge2Mission3 = 0;
    std::array<int, 3> NUM_challengeDone{};
    std::array<int, 3> NUM_buffPlane{};
    Ref<Object> Eff_challengeClear;

    void Set_ChallengeStage() {}
    void StartChallenge() {}
    void Challenge_MissionCheck() {}
    void Challenge_RePlay() {}
    void ChallengeEnd() {}
    void Reset_plane() {}
    Routine Challenge_Result() { co_return; }
    void Challenge_Reset() {}
};
