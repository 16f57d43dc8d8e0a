/*
 * Lends a plane and a drone for a flight through stage 1 and takes them back afterwards. Both
 * entries go through lendCraft, which keeps the player's own choice in NUM_testPlayer and
 * NUM_testDrone, then start a free run; TestPlayEnd restores craft and grades and reopens the menu
 * the flight came from.
 */
#include "core/stage/test_flight.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "daily/quest_manager.h"
#include "economy/growth_pack.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "modes/chosen_mode.h"

void TestFlight::GameStart_TestPlay() {
    if (GM->GS == GameState::Gameplay) return;
    // The drone menu pairs the drone on show with the player's own plane; otherwise the plane on
    // show flies with the drone of the same number.
    if (GM->OK_dronMenu) {
        lendCraft(GM->NUM_currentPlayer, GM->NUM_tempUiDrone);
    } else {
        lendCraft(GM->NUM_tempUiPlayer, GM->NUM_tempUiPlayer);
    }
    constexpr int showGrade = 5;
    // The grade is changed in memory only, and TestPlayEnd reads the real one back from the
    // craft's entry.
    GM->NUM_PlayerGrade[GM->NUM_currentPlayer] = showGrade;
    GM->NUM_DroneGrade[GM->NUM_currentDrone] = showGrade;
    GM->GameStart_Free();
}

void TestFlight::GameStart_TestPlayPack(int PackNum) {
    if (GM->GS == GameState::Gameplay) return;
    GM->OK_testPlayHero = true;
    GM->Close_ShopHero();
    get<GrowthPack>().OBJ_GrowthPackMenu->hide();
    lendCraft(PackNum, PackNum);
    GM->GameStart_Free();
}

void TestFlight::lendCraft(int plane, int drone) {
    GM->OK_testPlay = true;
    forgetChosenMode();
    GM->NUM_currentLevel = 1;
    GM->NUM_currentDifficulty = Easy;
    // Lending twice without a return would store the lent craft as the player's own.
    GM->NUM_testPlayer = std::exchange(GM->NUM_currentPlayer, plane);
    GM->NUM_testDrone = std::exchange(GM->NUM_currentDrone, drone);
    GM->OBJ_Player = GM->OBJ_AllPlayer[plane];
}

void TestFlight::TestPlayEnd() {
    // Copied first, because returnOwnCraft replaces both numbers.
    const int plane = GM->NUM_currentPlayer;
    const int drone = GM->NUM_currentDrone;
    // Plane 0 has no slot, as its index would be -1. Plane 2 marks slot 1 and saves
    // quest_testplay3.
    if (auto& quests = get<QuestManager>(); quests.NUM_questLevel[0] == 0 && plane != 0) {
        quests.Num_TestPlay[plane - 1] = 1;
        Prefs::SetInt(formatText("quest_testplay{0}", plane + 1), 1);
    }
    GM->NUM_PlayerGrade[plane] = GM->planeEntry(plane).NUM_playerGrade;
    GM->NUM_DroneGrade[drone] = GM->droneEntry(drone).NUM_droneGrade;
    GM->returnOwnCraft();
    GM->OK_testPlay = false;

    if (std::exchange(GM->OK_testPlayHero, false)) {
        GM->GS = GameState::Lobby;
        GM->Go_ShopHero();
        return;
    }
    GM->Go_UpgradeMunu();
    GM->OBJ_IconBtn[IconBtn::Back]->hide();
    GM->OBJ_IconBarMenu->show().parent()->show();
}
