// Closing what opens over the lobby and its tabs.
#include "core/game_mnger.h"
#include "daily/time_reward.h"
#include "economy/growth_pack.h"
#include "economy/random_box.h"
#include "economy/shop.h"
#include "hangar/hangar_texts.h"
#include "services/admob_ad_manager.h"

namespace {

// The flag is passed by reference and cleared together with hiding the panel, so the two agree
// after a close.
void closeFlagged(bool& open, Object& panel) {
    open = false;
    panel.hide();
}

void bringBackTabBar() {
    GM->OBJ_IconBtn[IconBtn::Back]->hide();
    GM->OBJ_IconBarMenu->show();
}

// Returns to the lobby by setting the state alone, without the teardown of Go_Lobby.
void closeLobbyPanel(Object& panel) {
    GM->GS = GameState::Lobby;
    panel.hide();
    GM->showBuyButtons(true);
    GM->get<AdmobAdManager>().HideBanner();
}

void offerKeyExchanges() {
    for (const CraftKind kind : craftKinds) GM->showKeyCounter(kind);
}

}  // namespace

void ScreenExits::Close_SpecialSupplyChoice() {
    closeFlagged(GM->OK_specialSupplyResult, *GM->OBJ_SpecialSupplyChoice);
}

void ScreenExits::Close_CoinAdPopup() { closeFlagged(GM->OK_coinAdPopup, *GM->OBJ_CoinAdPopup); }

void ScreenExits::Close_Buff() { closeFlagged(GM->OK_BuffAdPopup, *GM->OBJ_BuffAd); }

void ScreenExits::Close_RandomBoxMission() { closeFlagged(GM->OK_randomBoxMission, *GM->OBJ_RamdomBoxMission); }

void ScreenExits::Close_SupplyShuffle() {
    closeFlagged(GM->OK_supplyResult, *GM->OBJ_SupplyResultMenu);
    // Reset so that a skip does not carry over into the next shuffle.
    GM->OK_supplyShuffleSkip = false;
    // The result can lie over the supply select screen; the supply bar stays up while that
    // screen's flag is set and goes otherwise.
    GM->OBJ_IconBarSupply->setActive(GM->OK_ShopSupplySelect);
    GM->showBuyButtons(true);
    for (const int box : {SupplyMenuPart::PlaneBox, SupplyMenuPart::DroneBox}) GM->OBJ_SupplyMenu[box]->show();
    GM->SupplyPieceCheck();
    offerKeyExchanges();
    get<RandomBox>().Check_Alarm();
    GM->AlarmCheck_Upgrade();
}

void ScreenExits::Close_ShopSupplySelect() {
    closeFlagged(GM->OK_ShopSupplySelect, *GM->OBJ_SpecialSupplyMenu);
    GM->OBJ_IconBarSupply->hide();
    offerKeyExchanges();
}

void ScreenExits::Close_ShopPopup() {
    closeFlagged(GM->OK_shopPopup, *GM->OBJ_ShopMenuPopup);
    // The hint and the supply pop-up are put away with the shop pop-up, so neither is still up
    // when it opens again.
    GM->OBJ_ShopMenuPopup->child(earnHintPanel).hide();
    GM->OBJ_SupplyShopMenuPopup->hide();
    get<Shop>().Start_TimeDeal();
}

void ScreenExits::Close_ShopPremium() {
    closeFlagged(GM->OK_ShopPremiumMenu, *GM->OBJ_ShopPremiumMenu);
    GM->showBuyButtons(true);
}

void ScreenExits::Close_ShopHero() {
    closeFlagged(GM->OK_ShopHeroMenu, *GM->OBJ_SwipeHeroMenu);
    // The lobby's panel, craft and tab bar come back here, while GM->GS is left as it was.
    GM->showLobby(true);
    bringBackTabBar();
    GM->OBJ_IconGroup->show();
    GM->showBuyButtons(true);
}

void ScreenExits::Close_ShopGrowthPack() {
    closeFlagged(GM->OK_ShopGrowthPackPopup, *get<GrowthPack>().OBJ_GrowthPackMenu);
    GM->showLobby(true);
    bringBackTabBar();
    GM->showBuyButtons(true);
    get<GrowthPack>().Close_GrowthPackAlarm();
}

void ScreenExits::Close_DailyReward() {
    // Unlike closeLobbyPanel, this leaves GM->GS and the buy buttons as they are.
    closeFlagged(GM->OK_DailyRewardMenu, *GM->OBJ_DailyRewardMenu);
    get<AdmobAdManager>().HideBanner();
}

void ScreenExits::Close_WeekAttend() { closeLobbyPanel(*GM->OBJ_WeekAttendPopup); }

void ScreenExits::Close_TimeReward() {
    // The play time is saved while the panel is still open, before the shared close changes the
    // state.
    get<TimeReward>().Save_PlayTime();
    closeLobbyPanel(*GM->OBJ_TimeRewardPopup);
}

void ScreenExits::Close_RandomBox() {
    if (get<RandomBox>().busy()) return;  // some other reward's pop-up may have freed the back key in mid-spin
    GM->GS = GameState::Lobby;
    GM->OBJ_RamdomBox->hide();
    GM->OBJ_LobbyMenu->show();
    bringBackTabBar();
}

void ScreenExits::Close_EvolveInfoMenu() {
    GM->OBJ_EvolveInfoMenu->hide();
    // The info screen closes together with the evolve menu, so this leads straight back to the
    // hangar.
    Close_EvolveMenu();
    GM->LocalMng->TXT_upgrade[UpgradeLabel::EarnHint]->setEnabled(false);
}

void ScreenExits::Close_EvolveMenu() {
    GM->GS = GameState::UpgradeMenu;
    GM->OBJ_EvolveMenu->hide();
    GM->OBJ_skillMenu->show();
    (GM->OK_dronMenu ? GM->OBJ_DronUpgradeMenu : GM->OBJ_PlayerUpgradeMenu)->show();
    // The plane is shown on either page but the drones on the drone page alone, which showCraft
    // cannot do as it switches both together.
    GM->OBJ_PlayerGroup->show();
    GM->OBJ_DroneAllGroupUI->setActive(GM->OK_dronMenu);
    GM->placeCraftForHangar();
    GM->OBJ_PlayerUpgradeEff->hide();
    GM->OBJ_droneUpgradeEff->hide();
    GM->OBJ_IconGroup->show();
    // bringBackTabBar shows the bar itself but not its parent, so the parent is shown here.
    GM->OBJ_IconBarMenu->parent()->show();
    bringBackTabBar();
}
