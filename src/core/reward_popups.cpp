/*
 * Shows rewards as tiles of one shared pop-up and, for most kinds, credits them in the same call.
 * The Get_ methods go through showReward, which opens the pop-up at once in the menus, or fills
 * the hidden tile during a run and leaves the opening to a callback. Three flags carry the state
 * between opening and closing: waiting_ for a pending opening, clearsWallet_ for the wish to hide
 * the wallet, and tookWallet_ for having really hidden it. Both ways of closing go through
 * hideRewards, which makes the tiles and the wallet ready for the next reward.
 */
#include "core/reward_popups.h"

#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/quest_manager.h"
#include "economy/random_box.h"
#include "economy/shop.h"
#include "hangar/ability_manager.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/raid/raid_mnger.h"
#include "services/admob_ad_manager.h"

namespace {

/// How far from the middle each of two rewards stands.
constexpr float pairOffset = 125;

std::string timesText(int count) { return "X" + std::to_string(count); }

void addKeys(CraftKind kind, int count) {
    GM->addSupplyKeys(kind, count);
    GM->showKeyCounter(kind);
    GM->get<RandomBox>().Check_Alarm();
}

}  // namespace

Object& RewardPopups::showReward(RewardKind kind, std::string amount, float x) {
    Object& tile = OBJ_ShopRewardResult->child(kind).show();
    tile.setLocalPosition({x, 0, 0});
    tile.child(RewardTilePart::Amount).get<Label>().setText(std::move(amount));
    // A reward that comes during a run is credited at once, and shown when the run is over.
    if (!GM->runOn()) {
        openPopup(kind);
    } else if (!std::exchange(waiting_, true)) {
        GM->afterRun([this, kind] {
            // Tested again because another reward may have opened the pop-up in the meantime, and
            // the waiting tiles with it.
            if (waiting_) openPopup(kind);
        });
    }
    return tile;
}

// waiting_ is cleared first, so that a clearWallet call after this acts at once. In the menus a
// pair of rewards passes through here twice, once per tile.
void RewardPopups::openPopup(RewardKind kind) {
    waiting_ = false;
    GM->OK_backLock = true;
    GM->OK_ShopResultPopup = true;
    (kind == RewardKind::Medals ? GM->AS_ShieldOff : GM->AS_Unlock)->play();
    OBJ_ShopRewardResult->show();
    // Carries out a clearWallet that was asked for during the run, when the pop-up was not open
    // yet.
    if (clearsWallet_) takeWallet();
}

// Call this after showReward. Only then does waiting_ tell whether the pop-up is open, and so
// whether the wallet goes now or is left to openPopup.
void RewardPopups::clearWallet() {
    clearsWallet_ = true;
    if (!waiting_) takeWallet();
}

void RewardPopups::takeWallet() {
    // A wallet that is already hidden leaves tookWallet_ as it was: false if another screen hid
    // it, so closing won't bring it back, and still true if an earlier reward of this pop-up did.
    if (!GM->OBJ_IconGroup->activeSelf()) return;
    tookWallet_ = true;
    GM->OBJ_IconGroup->hide();
}

void RewardPopups::Get_GemPopup(int addGems) {
    showReward(RewardKind::Gems, std::to_string(addGems));
    GM->GemEarnedCounting(addGems);
}

void RewardPopups::Get_CoinPopup(int addCoins) {
    showReward(RewardKind::Coins, std::to_string(addCoins));
    GM->CoinEarnedCounting(addCoins);
}

void RewardPopups::Get_RewardPopup(int addGems, int addCoins) {
    showReward(RewardKind::Gems, std::to_string(addGems), -pairOffset);
    showReward(RewardKind::Coins, std::to_string(addCoins), pairOffset);
    GM->GemEarnedCounting(addGems);
    GM->CoinEarnedCounting(addCoins);
}

void RewardPopups::Get_EnergyPopup(int addEnergy) {
    showReward(RewardKind::Energy, timesText(addEnergy));
    GM->Start_EnergyCounting(addEnergy);
}

void RewardPopups::Get_KeyPlane(int key) {
    showReward(RewardKind::PlaneKeys, timesText(key));
    addKeys(CraftKind::Plane, key);
}

void RewardPopups::Get_KeyDrone(int key) {
    showReward(RewardKind::DroneKeys, timesText(key));
    addKeys(CraftKind::Drone, key);
}

void RewardPopups::Get_PlanePiece(int planeNum, int piece) {
    Object& tile = showReward(RewardKind::PlanePieces, std::to_string(piece));
    tile.child(RewardTilePart::Detail).get<Image>().picture = GM->IMG_AirplanePiece.at(planeNum);
    GM->planeEntry(planeNum).addPieces(piece);
}

void RewardPopups::Get_DronePiece(int droneNum, int piece) {
    Object& tile = showReward(RewardKind::DronePieces, std::to_string(piece));
    tile.child(RewardTilePart::Detail).get<Image>().picture = GM->IMG_DronePiece.at(droneNum);
    GM->droneEntry(droneNum).addPieces(piece);
}

// Plane is a flag, not a number: anything but 0 means plane pieces, and 0 means drone pieces.
// Num_Piece picks the picture from the matching list.
void RewardPopups::Get_CustomPackagePopup(int addGems, int addPiece, int Num_Piece, int Plane) {
    showReward(RewardKind::Gems, std::to_string(addGems), -pairOffset);
    Object& tile = showReward(Plane != 0 ? RewardKind::PlanePieces : RewardKind::DronePieces, std::to_string(addPiece),
                              pairOffset);
    tile.child(RewardTilePart::Detail).get<Image>().picture =
        (Plane != 0 ? GM->IMG_AirplanePiece : GM->IMG_DronePiece).at(Num_Piece);
    GM->GemEarnedCounting(addGems);
}

void RewardPopups::Get_DailyMissionPointPopup(int addPoint) {
    showReward(RewardKind::MissionPoints, std::to_string(addPoint));
    clearWallet();
}

void RewardPopups::Get_InfinityMedalPopup(int addInfinity) {
    showReward(RewardKind::EndlessMedals, timesText(addInfinity));
    Prefs::addInt("Infinity_Medal", addInfinity);
    Prefs::addInt("Infinity_TotalMedal", addInfinity);
}

void RewardPopups::Get_MedalPopup(int earnedMedal) {
    showReward(RewardKind::Medals, std::to_string(earnedMedal));
    clearWallet();
    GM->MedalEarned(earnedMedal);
}

void RewardPopups::Get_StonePopup(int addStone) {
    addStones(addStone, 0);
    clearWallet();
}

// Coins stand on the right and stones on the left. Unlike Get_StonePopup, this leaves the wallet
// in view.
void RewardPopups::Get_StonePackPopup(int addStone, int addCoins) {
    showReward(RewardKind::Coins, std::to_string(addCoins), pairOffset);
    GM->CoinEarnedCounting(addCoins);
    addStones(addStone, -pairOffset);
}

void RewardPopups::addStones(int amount, float x) {
    // Hides the remark under the stones; a caller that uses showReward directly decides about it
    // for itself.
    showReward(RewardKind::Stones, std::to_string(amount), x).child(RewardTilePart::Detail).hide();
    creditStones(amount);
}

void RewardPopups::creditStones(int amount) {
    // The label takes the number that addInt returns, so the saved stones and the shown ones
    // change together.
    get<QuestManager>().TXT_stone->setNumber(Prefs::addInt("stone", amount));
    get<AbilityManager>().Check_AbilityAllBtn();
}

void RewardPopups::Get_PremiumPopup(int day) {
    showReward(RewardKind::PremiumDays, std::to_string(day) + " " + GM->LocalMng->SRT_etc[9]);
    GM->Buy_Premium(day);
}

void RewardPopups::hideRewards() {
    GM->OK_ShopResultPopup = false;
    OBJ_ShopRewardResult->hide();
    // Hides the tiles one by one and leaves child 0, the frame, alone. showReward only ever
    // switches tiles on, so a tile left on here would turn up again beside the next reward.
    for (int kind = static_cast<int>(RewardKind::Gems); kind <= static_cast<int>(RewardKind::PremiumDays); ++kind) {
        OBJ_ShopRewardResult->child(kind).hide();
    }
    // Only what the pop-up took: a screen that keeps the wallet away, and with it the way into the shop, keeps it so.
    clearsWallet_ = false;
    if (std::exchange(tookWallet_, false)) GM->OBJ_IconGroup->show();
    GM->showBuyButtons(true);
    if (GM->GS == GameState::RaidMenu) get<RaidMnger>().BossHpCheck();
}

void RewardPopups::Close_RewardPopup() {
    GM->OK_backLock = false;
    hideRewards();
    const bool overABanner = GM->GS == GameState::TimeReward || GM->OK_DailyRewardMenu;
    if (overABanner) GM->showBannerUnderPopup();
}

// Several windows share this way out, so it also hides those that hideRewards doesn't know. The
// advert banner goes only if the first-purchase reward was showing.
void RewardPopups::Close_ShopResultPopup() {
    hideRewards();
    GM->DM->OBJ_AdRewardInfoPopup->hide();
    if (GM->GS == GameState::InfinityMenu) get<GameMode_Infinity>().OBJ_RewardInfoPopup->hide();
    if (Object& firstBuyReward = *get<Shop>().OBJ_firstBuyReward; firstBuyReward.activeSelf()) {
        get<AdmobAdManager>().HideBanner();
        firstBuyReward.hide();
    }
}

void RewardPopups::AD_ResultCoin() {
    // NUM_minReward was set by CoinAdOffer::Go_CoinAdPopup and already holds the pop-up's extra
    // 500 coins.
    Get_RewardPopup(randomInt(3, 6), GM->NUM_minReward);
    GM->Close_CoinAdPopup();
}

void RewardPopups::AD_ResultCoinFree() {
    // Once this is saved, Go_CoinAdPopup no longer shows the free button.
    Prefs::SetInt("Tuto_AdCoin", 1);
    AD_ResultCoin();
}

// The small button pays the coins without gems, then hides so that one result pays only once.
void RewardPopups::AD_ResultCoinBtn() {
    Get_CoinPopup(GM->NUM_minReward);
    GM->OBJ_CoinAdBtn->hide();
}
