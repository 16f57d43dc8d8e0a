#pragma once

#include "engine/engine.h"

/// The two endless modes.
class GameMode_Infinity final : public Component {
public:
    int roket_PlayTime = 0;
    bool OK_InfinityRankCheck = false;
    Ref<Object> OBJ_RewardInfoPopup;
    Ref<Object> OBJ_InfinityMenu;
    Ref<Object> OBJ_InfinityResultMenu;
    Ref<Object> OBJ_RankingMenuGroup;
    /// The top three, then the player; the children of each are those of RankRow.
    std::array<Ref<Object>, 4> OBJ_InfinityRankGroup;

    void Go_InfinityMenu() {}
    void Close_InfinityMenu() {}
    void Close_InfinityResult() {}
    void Result_Infinity() {}
    void Start_InfinityRoketTimer() {}
    void Reset_Infinity() {}
};
