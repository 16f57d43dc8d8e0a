/*
 * Moves the player between the lobby, the hangar, the missions and the tab shared by quests and
 * abilities. Opening a tab runs switchTab, whose Go_Lobby2 clears away the screen being left, then
 * shows the tab's own panel and lays out the tab bar. GM->GS tells Go_Lobby2 what is being left,
 * so it matters whether a method writes the state before or after switchTab. The hangar may show
 * craft other than the equipped ones, and leaveHangar puts the equipped ones back.
 */
#include "frontend/navigation/lobby_navigation.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/daily_reward.h"
#include "daily/daily_texts.h"
#include "daily/quest_manager.h"
#include "economy/random_box.h"
#include "hangar/ability_manager.h"
#include "hangar/player_select.h"
#include "modes/chosen_mode.h"
#include "services/admob_ad_manager.h"

void LobbyNavigation::Go_Lobby2() {
    using enum GameState;
    if (GM->GS != Continue && GM->GS != Pause) GM->AS_click->play();
    // An open skill menu counts as the hangar too, because the hangar can be entered under other
    // states such as UpgradeMenu_Map. This must run before the loop below hides that menu.
    if (GM->GS == UpgradeMenu || GM->OBJ_skillMenu->activeSelf()) leaveHangar();
    if (GM->GS == ChallengeMenu || GM->GS == DailyMissionMenu) GM->OK_challengeMode = false;

    // The missions and quests tabs hide their own badge's holder while open, so both holders come
    // back here.
    GM->OBJ_Alarm[Alarm::MissionsTab]->parent()->show();
    GM->OBJ_Alarm[Alarm::QuestsTab]->parent()->show();
    if (get<QuestManager>().NUM_alarmQuest > 0 || get<AbilityManager>().NUM_alarmAbility > 0) {
        GM->OBJ_Alarm[Alarm::QuestsTab]->show();
    }

    GM->Off_MapMenu();
    for (const auto& panel :
         {GM->OBJ_PlayerUpgradeMenu, GM->OBJ_DronUpgradeMenu, GM->OBJ_OptionMenu, GM->OBJ_ShopMenu,
          GM->OBJ_DailyRewardMenu, OBJ_DailyMissionMenu, OBJ_Go_QuestMenu, OBJ_AbilityMenu, GM->OBJ_skillMenu}) {
        panel->hide();
    }
}

void LobbyNavigation::switchTab() {
    Go_Lobby2();
    get<RandomBox>().OBJ_MainShopAlarm->parent()->show();
}

void LobbyNavigation::Go_Lobby() {
    if (GM->GS == GameState::Lobby) return;
    switchTab();
    forgetChosenMode();
    GM->GS = GameState::Lobby;
    showLobby(true);
    GM->OBJ_IconBarMenu->show();
    GM->OBJ_RamdomBox->hide();
    GM->showShopButtons(true);
    GM->Check_WeekAttend();
    placeCraftForLobby();
    GM->layOutTabs(IconBtn::Lobby, GM->LocalMng->STR_main[0]);
}

void LobbyNavigation::Go_UpgradeMunu() {
    if (GM->GS == GameState::UpgradeMenu) return;
    // Set ahead of switchTab, so Go_Lobby2 runs leaveHangar on the way in as well and puts the
    // equipped craft on display.
    GM->GS = GameState::UpgradeMenu;
    switchTab();
    OBJ_LobbyMenu->hide();
    GM->OK_dronMenu ? GM->Go_DronUpgrade() : GM->Go_PlayerUpgrade();
    // leaveHangar has just shown this holder, so hiding it has to follow switchTab.
    GM->OBJ_Alarm[Alarm::HangarTabHolder]->hide();
    GM->OBJ_skillMenu->show();
    placeCraftForHangar();
    GM->layOutTabs(IconBtn::Hangar, GM->LocalMng->STR_main[1]);
}

void LobbyNavigation::Go_DailyMission() {
    if (GM->GS == GameState::DailyMissionMenu) return;
    switchTab();
    GM->GS = GameState::DailyMissionMenu;
    showLobby(false);
    OBJ_DailyMissionMenu->show();
    // One timer label is shared with the challenge and special mission menus, so the menu being
    // opened takes it over.
    get<DailyReward>().TXT_RestTimer->object().setParent(*OBJ_DailyMissionMenu);
    GM->OBJ_Alarm[Alarm::MissionsTab]->parent()->hide();
    GM->DM->MissionCheck();
    GM->layOutTabs(IconBtn::Missions, GM->LocalMng->STR_dailyMission[DailyText::Title]);
}

void LobbyNavigation::Go_AbilityMenu() {
    if (GM->GS == GameState::QuestMenu || GM->GS == GameState::AbilityMenu) return;
    switchTab();
    // OK_abilityMenu remembers the last page. Go_Quest and Go_Ability can swap pages without
    // running switchTab again.
    GM->OK_abilityMenu ? Go_Ability() : Go_Quest();
    GM->layOutTabs(IconBtn::Quests, GM->LocalMng->STR_Quest[0]);
    get<AbilityManager>().Eff_GetAbility->hide();
    GM->OBJ_Alarm[Alarm::QuestsTab]->parent()->hide();
}

void LobbyNavigation::Go_Quest() {
    if (GM->GS == GameState::QuestMenu) return;
    GM->OK_abilityMenu = false;
    GM->GS = GameState::QuestMenu;
    openQuestPage(*OBJ_Go_QuestMenu, *OBJ_AbilityMenu);
    get<AbilityManager>().Eff_GetAbility->hide();
    get<QuestManager>().Set_Quest();
}

void LobbyNavigation::Go_Ability() {
    if (GM->GS == GameState::AbilityMenu) return;
    GM->OK_abilityMenu = true;
    GM->GS = GameState::AbilityMenu;
    openQuestPage(*OBJ_AbilityMenu, *OBJ_Go_QuestMenu);
    get<AbilityManager>().Check_AbilityAllBtn();
}

void LobbyNavigation::openQuestPage(Object& page, Object& otherPage) {
    showLobby(false);
    otherPage.hide();
    // Both pages share this label, so it moves to the page being shown and is refreshed from the
    // save.
    Label& stones = *get<QuestManager>().TXT_stone;
    stones.object().setParent(page.show());
    stones.setNumber(Prefs::GetInt("stone"));
}

void LobbyNavigation::Back_PlayerUpgrade() {
    // Hiding comes first: when the craft on show is also the equipped one, the second line turns
    // it back on.
    OBJ_AllPlayerUI[GM->NUM_tempUiPlayer]->hide();
    OBJ_AllPlayerUI[GM->NUM_currentPlayer]->show();
}

void LobbyNavigation::Back_DroneUpgrade() {
    OBJ_DroneUi[GM->NUM_tempUiDrone]->hide();
    OBJ_DroneUi[GM->NUM_currentDrone]->show();
}

void LobbyNavigation::leaveHangar() {
    GM->settleGradeBonuses();
    GM->OK_dronMenu ? Back_DroneUpgrade() : Back_PlayerUpgrade();
    GM->OBJ_Alarm[Alarm::HangarTabHolder]->show();
    GM->OBJ_PlayerUpgradeEff->hide();
    GM->OBJ_droneUpgradeEff->hide();
    GM->planeEntry(GM->NUM_currentPlayer).showLevelInLobby();
}

void LobbyNavigation::showLobby(bool shown) {
    OBJ_LobbyMenu->setActive(shown);
    showCraft(shown);
}

void LobbyNavigation::showCraft(bool shown) {
    OBJ_PlayerGroup->setActive(shown);
    OBJ_DroneAllGroupUI->setActive(shown);
}

void LobbyNavigation::placeCraft(float planeHeight, float droneHeight) {
    OBJ_PlayerGroup->setLocalPosition({OBJ_PlayerGroup->localPosition().x, planeHeight, 0});
    OBJ_DroneAllGroupUI->setLocalPosition({OBJ_DroneAllGroupUI->localPosition().x, droneHeight, 0});
}

void LobbyNavigation::Go_ExitMenu() {
    GM->AS_click->play();
    GM->GS = GameState::Exit;
    get<AdmobAdManager>().ShowBanner_Exit();
}

void LobbyNavigation::Close_ExitMenu() {
    GM->GS = GameState::Lobby;
    OBJ_ExitMenu->hide();
    get<AdmobAdManager>().HideBanner_Exit();
}
