/*
 * Opens the pop-ups that send the player to the shop and fills in their messages. All openings go
 * through openShortagePopup, which marks a shop pop-up as open and plays the sound, drop-in and
 * vibration. The variants differ in the message set and in whether an earning hint is added.
 */
#include "hangar/not_enough_popups.h"

#include "core/game_mnger.h"
#include "daily/daily_texts.h"
#include "frontend/drop_in.h"
#include "hangar/hangar_texts.h"

namespace {

void setShortageMessage(const std::string& message) {
    constexpr int messageLabel = 8;
    GM->LocalMng->TXT_shop[messageLabel]->setText(message);
}

// Borrows the text of a label on the evolution screen instead of a catalogue entry, so that label
// must already have its text.
const std::string& stageRewardHint() { return GM->LocalMng->TXT_upgrade[UpgradeLabel::EarnHint]->text(); }

void showEarnHint(Object& popup, const std::string& hint) {
    const Object& panel = popup.child(earnHintPanel).show();
    panel.child(EarnHintPart::Text).get<Label>().setText(hint);
    panel.child(EarnHintPart::ButtonCaption).get<Label>().setText(GM->LocalMng->STR_dailyMission[DailyText::Go]);
}

}  // namespace

void NotEnoughPopups::openShortagePopup(Object& popup) {
    GM->OK_shopPopup = true;
    GM->AS_cancel->play();
    dropIn(popup);
    GM->Vibration_Button();
}

void NotEnoughPopups::Go_ShopPopup() { openShortagePopup(*OBJ_ShopMenuPopup); }

void NotEnoughPopups::Go_ShopPopupMain() {
    constexpr int shopName = 2;
    setShortageMessage(GM->LocalMng->STR_main[shopName]);
    Go_ShopPopup();
}

void NotEnoughPopups::Go_SupplyShopPopup() {
    openShortagePopup(*OBJ_SupplyShopMenuPopup);
    showEarnHint(*OBJ_SupplyShopMenuPopup, stageRewardHint());
}

void NotEnoughPopups::reportShortage(Shortage missing) {
    Go_ShopPopup();
    // The enumerator is the position in the catalogue, 0 for coins and 1 for gems, so reordering
    // Shortage would swap the messages.
    setShortageMessage(GM->LocalMng->STR_shop[static_cast<int>(missing)]);
}

void NotEnoughPopups::reportShortageWithHint(Shortage missing) {
    reportShortage(missing);
    // A stage pays coins for its second star and gems for its third.
    const bool coins = missing == Shortage::Coins;
    GM->Num_RewardDiffLevel = coins ? 2 : 3;
    showEarnHint(*OBJ_ShopMenuPopup, coins ? GM->LocalMng->STR_rewardLevelMessage : stageRewardHint());
}
