/*
 * Shows the notices for things that are still locked. Each one opens through openLockPopup, which
 * plays the sound, takes the back lock and may start a two-second timer. Close_LockMessagePopup
 * ends either kind and gives the lock back, whether the timer or another method calls it.
 */
#include "frontend/navigation/lock_popups.h"

#include "core/game_mnger.h"
#include "core/level_select.h"
#include "daily/daily_texts.h"
#include "frontend/drop_in.h"
#include "hangar/hangar_texts.h"

void LockPopups::openLockPopup(Object& popup, bool closesItself) {
    GM->AS_cancel->play();
    GM->OK_backLock = true;
    dropIn(popup, 30);
    if (closesItself) callAfter<&LockPopups::Close_LockMessagePopup>(2);
}

void LockPopups::showLockMessage(const std::string& title, const std::string& message) {
    openLockPopup(*OBJ_LockMessagePopup, true);
    OBJ_LockMessagePopup->child(LockMessagePart::Title).get<Label>().setText(title);
    OBJ_LockMessagePopup->child(LockMessagePart::Message).get<Label>().setText(message);
    GM->Vibration_Button();
}

void LockPopups::Go_LockMessagePopup(int levle) {
    const LocalizingMnger& texts = *GM->LocalMng;
    // A levle of 4 picks the max-level title; the mode gates, which start at 11, get the ordinary
    // one.
    showLockMessage(levle == 4 ? texts.STR_upgrade[UpgradeText::MaxLevel] : texts.SRT_etc[0],
                    texts.stageToClear(levle));
}

void LockPopups::LockMessage_GrowthPack() {
    showLockMessage(GM->LocalMng->SRT_etc[0], GM->LocalMng->STR_ShopGrowthPack);
}

void LockPopups::Go_LockStarPopup(int star) {
    using enum StarLockPart;
    const LocalizingMnger& texts = *GM->LocalMng;
    Object& popup = *OBJ_LockStarPopup;
    // At the first gate the player may not know yet that old stages give more stars.
    const bool showTheWay = GM->NUM_stars < 20;
    // With the button on offer the pop-up stays until it is closed, so the player has time to use
    // it. With 12 stars and a gate of 30 it asks for 18 more, shows 12/30 and stays open.
    openLockPopup(popup, !showTheWay);
    popup.child(Message).get<Label>().format("{0}<b><size=120><color=#FF9900>{1}</color></size></b>{2}",
                                             texts.SRT_etc[5], star - GM->NUM_stars, texts.SRT_etc[6]);
    popup.child(Count).get<Label>().format("{0}/{1}", GM->NUM_stars, star);
    popup.child(FirstStageButton)
        .setActive(showTheWay)
        .child(0)
        .get<Label>()
        .setText(texts.STR_dailyMission[DailyText::Go]);
}

void LockPopups::Go_LockStarPopupStage1() {
    Close_LockMessagePopup();
    GM->OBJ_LevelSelectBtn[0]->get<LevelSelect>().SelectLevel();
}

void LockPopups::Close_LockMessagePopup() {
    // A timer left running after an early close would shut the next notice too soon.
    cancelCall<&LockPopups::Close_LockMessagePopup>();
    GM->OK_backLock = false;
    OBJ_LockMessagePopup->hide();
    OBJ_LockStarPopup->hide();
}
