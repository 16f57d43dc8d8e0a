/*
 * Turns a back press into one closing step. Check_BackKey goes through the pop-up table first and
 * closes the first pop-up whose flag is set; only when none is set does it go by GM->GS, through
 * leaveAnyScreen and from its default case into leaveSubScreen. Back_IconBar enters that chain at
 * leaveSubScreen, after four pop-up tests of its own. The lock OK_backLock stops only the key;
 * holdBackOnMap and BackKey_Lock2 both set it, and each has its own way of clearing it.
 */
#include "core/back_key.h"

#include "core/game_mnger.h"
#include "daily/event_christmas.h"
#include "daily/event_manager.h"
#include "daily/event_mission.h"
#include "economy/shop.h"
#include "hangar/ability_manager.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"

namespace {

// The flag is a member pointer, so the table can be constexpr while GM is still null; GM is read
// only when a row is tested or closed. Flags from different base pieces convert to this one type,
// but a flag in a virtual base of GameMnger would not.
struct ClosablePopup {
    bool GameMnger::*open;
    void (*close)();
};

// The order is the priority when several flags are set: with OK_coinAdPopup and OK_shopPopup both
// set, the first press closes the coin advert and the next the shop pop-up. Each close function
// has to clear its flag, or the same row would take every later press.
constexpr ClosablePopup backKeyPopups[] = {
    {&GameMnger::OK_supplyResult, [] { GM->Close_SupplyShuffle(); }},
    {&GameMnger::OK_specialSupplyResult, [] { GM->Close_SpecialSupplyChoice(); }},
    {&GameMnger::OK_coinAdPopup, [] { GM->Close_CoinAdPopup(); }},
    {&GameMnger::OK_shopPopup, [] { GM->Close_ShopPopup(); }},
    {&GameMnger::OK_EnergyShop, [] { GM->Close_EnergyShop(); }},
    {&GameMnger::OK_BuffAdPopup, [] { GM->Close_Buff(); }},
    {&GameMnger::OK_ShopResultPopup, [] { GM->Close_ShopResultPopup(); }},
    {&GameMnger::OK_raidSelectPopup, [] { GM->get<RaidMnger>().Close_SelectMenu(); }},
    {&GameMnger::OK_randomBoxMission, [] { GM->Close_RandomBoxMission(); }},
    {&GameMnger::OK_CustomSelectPopup, [] { GM->get<Shop>().Close_CustomPackageSelect(); }},
    {&GameMnger::OK_CustomPopup, [] { GM->get<Shop>().Close_CustomPackageMenu(); }},
    {&GameMnger::OK_LanguageMenu, [] { GM->Close_Language(); }},
    {&GameMnger::OK_ConnectErrorPopup, [] { GM->Close_ConnectErrorMenu(); }},
    {&GameMnger::OK_RankingFlagMenu, [] { GM->Close_RankingFlagMenu(); }},
    {&GameMnger::OK_RankingMenu, [] { GM->Close_RankingMenu(); }},
    {&GameMnger::OK_ShopPremiumMenu, [] { GM->Close_ShopPremium(); }},
    {&GameMnger::OK_ShopTimeDeal, [] { GM->get<Shop>().Close_TimeDeal(); }},
    {&GameMnger::OK_ShopHeroMenu, [] { GM->Close_ShopHero(); }},
    {&GameMnger::OK_ShopGrowthPackPopup, [] { GM->Close_ShopGrowthPack(); }},
    {&GameMnger::OK_DailyRewardMenu, [] { GM->Close_DailyReward(); }},
    {&GameMnger::OK_ShopSupplySelect, [] { GM->Close_ShopSupplySelect(); }},
    {&GameMnger::OK_abilityInfoPopup, [] { GM->get<AbilityManager>().Close_AbilityInfo(); }},
    {&GameMnger::OK_ScoreInfo, [] { GM->Close_ScoreInfo(); }},
    {&GameMnger::OK_ExitGamePopup, [] { GM->Close_PauseMenu(); }},
    {&GameMnger::OK_ChristmasAttendPopup,
     [] { GM->get<EventManager>().OBJ_ChristmasAttendIcon->get<Event_Christmas>().Close_ChristmasAttend(); }},
    {&GameMnger::OK_EventMissionPopup,
     [] { GM->get<EventManager>().OBJ_EventMissionIcon->get<Event_Mission>().Close_EventMission(); }},
};

/// The screens that show the on-screen back button.
void leaveSubScreen() {
    using enum GameState;
    // A state with no case here or in leaveAnyScreen ignores the press, as Gameover and StageClear
    // do, so a new screen that back should close needs a case in one of the two.
    switch (GM->GS) {
        case UpgradeMenu_Map: return GM->Back_UpgradeToMap();
        case UpgradeMenu_Mode: return GM->Close_UpgradeMenuFromMode();
        case UpgradeMenu_Weekly: return GM->Close_UpgradeMenuFromWeekly();
        case EvolveInfoMenu: return GM->Close_EvolveInfoMenu();
        case EvolveMenu: return GM->Close_EvolveMenu();
        case MapMenu: return GM->Close_Map();
        case MapSelectMenu: return GM->Go_Map();
        case RaidMenu: return GM->Close_RaidMenu();
        case StarRewardMenu: return GM->Close_StarRewardMenu();
        case MedalShop:
        case MedalShop_sMission:
        case MedalShop_Weekly: return GM->Close_MedalShop();
        case ChallengeMenu:
        case SpecialMission: return GM->Close_SpecialMission();
        case ChallengeMapselect: return GM->Close_ChallengeMapSelect();
        case SpecialMissionSelect: return GM->Close_SpecialMissionSelect();
        case WeeklyBoss: return GM->Close_WeeklyBoss();
        case WeeklyBossSelect: return GM->weeklyBoss->Close_WeeklyBoss();
        case InfinityMenu: return GM->get<GameMode_Infinity>().Close_InfinityMenu();
        case InfinityResult: return GM->get<GameMode_Infinity>().Close_InfinityResult();
        case RandomBoxMenu: return GM->Close_RandomBox();
        case YoutubeMenu: return GM->Close_YoutubeMenu();
        default: return;
    }
}

// Lobby and Exit, like Gameplay and Pause, work as pairs: back opens the menu in one state and
// closes it in the other.
void leaveAnyScreen() {
    using enum GameState;
    switch (GM->GS) {
        case Lobby: return GM->Go_ExitMenu();
        case Exit: return GM->Close_ExitMenu();
        case UpgradeMenu:
        case ShopMenu:
        case DailyMissionMenu:
        case QuestMenu:
        case AbilityMenu: return GM->Go_Lobby();
        case OptionMenu: return GM->Close_Option();
        case AccountMenu: return GM->Close_AccountMenu();
        case WeekAttend: return GM->Close_WeekAttend();
        case TimeReward: return GM->Close_TimeReward();
        case Gameplay: return GM->Go_PauseMenu();
        case Pause: return GM->Close_PauseMenu();
        case Continue: GM->ScreenClear(); return GM->Go_Home();
        default: return leaveSubScreen();
    }
}

}  // namespace

void BackKey::Check_BackKey() {
    // A press made under the lock is dropped; nothing stores it for later.
    if (!input().backPressed() || GM->OK_backLock) return;
    for (const auto& [open, close] : backKeyPopups) {
        if (GM->*open) return close();
    }
    leaveAnyScreen();
}

// Unlike the key it does not stop at the first hit, and it ignores the lock. Each flag is read
// when its row is reached, so a close function that changes a later row's flag affects the same
// pass.
void BackKey::closePopups() {
    for (const auto& [open, close] : backKeyPopups) {
        if (GM->*open) close();
    }
}

// Only these four pop-ups come before the screen. With another one open, such as OK_shopPopup, the
// button still leaves the screen behind it. In states that only leaveAnyScreen handles, such as
// Lobby, it does nothing.
void BackKey::Back_IconBar() {
    if (GM->OK_supplyResult) return GM->Close_SupplyShuffle();
    if (GM->OK_ShopSupplySelect) return GM->Close_ShopSupplySelect();
    if (GM->OK_RankingFlagMenu) return GM->Close_RankingFlagMenu();
    if (GM->OK_RankingMenu) return GM->Close_RankingMenu();
    leaveSubScreen();
}

// The button has to be hidden as well as the key locked, because Back_IconBar does not read the
// lock.
void BackKey::holdBackOnMap() {
    GM->OBJ_IconBtn[IconBtn::Back]->hide();
    GM->OK_backLock = true;
    callAfter<&BackKey::BackBtnDealy>(0.4F);
}

// The lock goes whatever the screen is by now, or the key would stay dead; the button returns only
// on the listed screens.
void BackKey::BackBtnDealy() {
    using enum GameState;
    GM->OK_backLock = false;
    // Also on a mode's menu: one that is opened within the delay would otherwise have no visible way out.
    constexpr std::array reachedFromMap{UpgradeMenu_Map, MapMenu,        MapSelectMenu, RaidMenu,    StarRewardMenu,
                                        ChallengeMenu,   SpecialMission, WeeklyBoss,    InfinityMenu};
    if (std::ranges::count(reachedFromMap, GM->GS) > 0) GM->OBJ_IconBtn[IconBtn::Back]->show();
}

// Sets the lock again each frame because BackBtnDealy may clear it while the map is still shown.
// On any other state it ends at once and clears the lock, even one that holdBackOnMap has just
// set.
Routine BackKey::BackKey_Lock2() {
    while (GM->GS == GameState::MapMenu) {
        GM->OK_backLock = true;
        co_await nextFrame();
    }
    GM->OK_backLock = false;
}
