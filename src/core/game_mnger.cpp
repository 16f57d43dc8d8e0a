/*
 * Prepares the central object at creation; the check keys go in first because the later GetInt
 * tests the saved rank with them.
 */
#include "core/game_mnger.h"

#include "core/save_limits.h"
#include "platform/clients.h"

void GameMnger::Init_Manager() {
    Prefs::installKeys();
    mendSavedValues();
    platform::device().keepScreenOn();
    const bool vip = platform::device().applicationId() == platform::settings::vipAppId;
    GameVer = vip ? GameVersion::VIP : GameVersion::Free;
    if (vip) OBJ_VIPCloudInfo->show();
    NUM_energyMax = energyCap(Prefs::GetInt("AbilityRank4"));
}
