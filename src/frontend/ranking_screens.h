#pragma once

#include "engine/engine.h"

#include <utility>
#include <vector>

/// The ranking screen, the flag chooser that every player passes once before it, and the score's explanation.
class RankingScreens : public virtual Component {
public:
    enum class ScoreInfoPart { Title = 1, Body = 2 };

    int NUM_flag = 0;
    /// The main board's score, kept by SocialMnger::LbScoreCheck.
    int NUM_LbScore = 0;
    bool OK_RankingMenu = false;
    bool OK_RankingFlagMenu = false;
    bool OK_ScoreInfo = false;
    Ref<Object> OBJ_RankingMenu;
    Ref<Object> OBJ_SelectFlagMenu;
    Ref<Object> OBJ_selectFlagBtn;
    Ref<Object> OBJ_ScoreInfoMenu;

    /// Takes a RankingKind.
    void Go_RankingMenu(int RankingType);
    void Close_RankingMenu();
    void Go_RankingFlagMenu();
    void Close_RankingFlagMenu();
    void Go_ScoreInfo();
    void Close_ScoreInfo();

private:
    /// What the flag chooser shows and hides, and whether each was shown before it opened.
    std::vector<std::pair<Ref<Object>, bool>> beneathChooser_;
};
