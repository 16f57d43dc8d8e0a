#pragma once

#include "core/stage_table.h"
#include "engine/engine.h"

/// The stage buttons of the map, the way from them to the stage card, and the shortcuts to a stage with a reward.
class StageMap : public virtual Component {
public:
    /// The shortcut to a reward looks for a stage with fewer stars than this: 2 when coins ran short, 3 for gems.
    int Num_RewardDiffLevel = 3;

    std::array<Ref<Object>, stages::count> OBJ_LevelSelectBtn;
    std::array<Ref<Object>, stages::planeStageCount> OBJ_LevelSelectBtn_Plane;
    /// Marks the next stage to play.
    Ref<Object> OBJ_selectLevelImg;
    Ref<ScrollView> Scroll_mapSelect;
    Ref<Label> TXT_stars;
    Template Eff_UnlockNewStage;

    /// Loads the stars of all stages, and from them the progress.
    void StarCheck();
    void Mission_AllClearCheck();
    void scrollMapToProgress();
    void markNextStage() const;
    void showStarTotal() const;

    /// Opens the card of NUM_currentLevel.
    void Go_MapSelect();
    /// Sends the level-ups that the hangar left to be reported.
    void reportLevelUps();

    void Go_RewardLevel();
    void Go_PieceRewardLevel();
    Routine Effect_UnlockNewPlaneStage();

private:
    void leavePopupsForMap();
};
