#pragma once

#include "engine/engine.h"

/// The lobby and its tabs, the craft on display, and the way out of the game.
class LobbyNavigation : public virtual Component {
public:
    /// All the menus. It is hidden during a run.
    Ref<Object> OBJ_MainCanvas;
    Ref<Object> OBJ_LobbyMenu;
    Ref<Object> OBJ_DailyMissionMenu;
    Ref<Object> OBJ_Go_QuestMenu;
    Ref<Object> OBJ_AbilityMenu;
    Ref<Object> OBJ_ExitMenu;
    /// The exit panel that leaves room for an advert.
    Ref<Object> OBJ_ExitMenuBanner;

    /// The models that the lobby and the hangar show, one of each group at a time.
    Ref<Object> OBJ_PlayerGroup;
    Ref<Object> OBJ_DroneAllGroupUI;
    std::array<Ref<Object>, 8> OBJ_AllPlayerUI;
    std::array<Ref<Object>, 8> OBJ_DroneUi;
    Ref<Label> TXT_playerLevelLobby;

    void Go_Lobby();
    void Go_UpgradeMunu();
    void Go_DailyMission();
    /// The tab of quests and abilities, on the page last shown.
    void Go_AbilityMenu();
    void Go_Quest();
    void Go_Ability();
    /// Takes down the tab that is being left. Every tab runs it first.
    void Go_Lobby2();

    /// Put the equipped craft back in place of the one that the hangar showed.
    void Back_PlayerUpgrade();
    void Back_DroneUpgrade();
    void leaveHangar();

    /// The lobby's panel with the craft.
    void showLobby(bool shown);
    void showCraft(bool shown);
    void placeCraftForLobby() { placeCraft(-200, 215); }
    void placeCraftForHangar() { placeCraft(130, 545); }

    void Go_ExitMenu();
    void Close_ExitMenu();
    void GameExit() { app().requestQuit(); }

private:
    void switchTab();
    void openQuestPage(Object& page, Object& otherPage);
    void placeCraft(float planeHeight, float droneHeight);
};
