#pragma once

#include "engine/engine.h"

/// Children of OBJ_LobbyMenu.
enum class LobbyPart { MapButton, LeftIcons, RightIcons };

/// The child of OBJ_LoginMenu that links to the terms, which only Korean devices must show.
constexpr int loginTermsChild = 4;

/// The main scene's first step: fits the menus to the screen and loads all that the lobby shows.
class LobbyStartup : public virtual Component {
public:
    /// Markers at the middle of the screen's top and bottom edges.
    Ref<Object> OBJ_UpperUiPos;
    Ref<Object> OBJ_BottomUiPos;
    std::array<Ref<Object>, 3> OBJ_RankCrown;

    void Start_Lobby();
    /// Shows the crown of the player's best rank on any leaderboard.
    void Ranking_Crown();

private:
    void fitToScreen();
    void loadEquippedCraft();
    void showNewFeatureBadges();
    void loadOffers();
    void openFirstRunSignIn();
};
