// The guides. Each looks at the game once a frame, and hands over by starting the next.
#include "core/game_mnger.h"
#include "daily/star_reward.h"
#include "economy/random_box.h"
#include "frontend/tutorial.h"
#include "hangar/craft_tables.h"
#include "hangar/hangar_texts.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "modes/challenges/challenge_mode.h"
#include "services/social_mnger.h"

namespace {

/// Lets the other managers start, and the screen that began a guide settle.
constexpr float guideDelay = 0.1F;

const Object& lobbyStartButton() { return GM->OBJ_LobbyMenu->child(LobbyPart::MapButton); }
const Object& backButtonIcon() { return GM->OBJ_IconBtn[IconBtn::Back]->child(0); }
void hideHangarShortcut() { GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide(); }

/// Writes "Free" over the price for as long as the level-ups are.
Routine awaitFreeLevels(const int* level, Ref<Label> price) {
    while (*level < firstPaidLevel) {
        price->setText(GM->LocalMng->STR_upgrade[UpgradeText::Free]);
        price->color = Color::white;
        co_await nextFrame();
    }
}

}  // namespace

Routine Tutorial::Tutorial_Play() {
    co_await seconds(guideDelay);
    pointAt(lobbyStartButton());
    GM->Scroll_mapSelect->setEnabled(false);
    for (;; co_await nextFrame()) {
        // Set anew each frame, so a release of the lock elsewhere lasts until the next pass at
        // most.
        GM->OK_backLock = true;
        hideHangarShortcut();
        // Checked before the state, because the result menu can be open while the state is already
        // MapSelectMenu. Scrolling stays off here; the next guide sets it for itself.
        if (GM->OBJ_ResultMenu->activeSelf()) co_return start<&Tutorial::Tutorial_GameOver>();
        if (GM->GS == GameState::MapSelectMenu) break;
        if (GM->GS == GameState::MapMenu) movePointer(*GM->OBJ_LevelSelectBtn[0]);
    }
    GM->Scroll_mapSelect->setEnabled(true);
    movePointer(slot(PlayPlace));
}

Routine Tutorial::Tutorial_GameOver() {
    slot(GuidePointer).show();
    co_await seconds(guideDelay);
    movePointer(backButtonIcon());
    GM->Scroll_mapSelect->setEnabled(false);
    for (;; co_await nextFrame()) {
        hideHangarShortcut();
        GM->OK_backLock = true;
        if (GM->GS == GameState::MapSelectMenu && !GM->OBJ_ResultMenu->activeSelf()) break;
        if (GM->GS == GameState::MapMenu) {
            // The loop ends only once the result menu is closed, so it is closed here as soon as
            // the player is back on the map.
            GM->OBJ_ResultMenu->hide();
            movePointer(*GM->OBJ_LevelSelectBtn[0]);
        }
    }
    GM->Scroll_mapSelect->setEnabled(true);
    movePointer(slot(PlayPlace));
}

Routine Tutorial::Tutorial_Upgrade() {
    GM->OK_backLock = false;
    slot(HangarVeil).hide();
    slot(HangarTabPlace).hide();
    for (;; co_await nextFrame()) {
        showHints(false);
        GM->get<RandomBox>().OBJ_MainShopAlarm->parent()->hide();
        if (GM->GS == GameState::UpgradeMenu) break;
        const bool inLobby = GM->GS == GameState::Lobby;
        // `continue` still runs the loop's co_await, so waiting on another screen costs one check
        // a frame and does not spin.
        if (!inLobby && GM->GS != GameState::MapMenu) continue;

        GM->OK_backLock = true;
        slot(UpgradePointer).show();
        slot(HangarVeil).show();
        // The place is shown in the lobby alone, and the pointer moves there in the same pass. On
        // the map the shortcut is hidden instead.
        slot(HangarTabPlace).setActive(inLobby);
        if (inLobby) {
            moveUpgradePointer(HangarTabPlace);
            GM->OBJ_Alarm[Alarm::HangarTab]->hide();
        } else {
            hideHangarShortcut();
        }
    }
    slot(HangarVeil).hide();
    moveUpgradePointer(PlaneLevelUpPlace);
    slot(LevelUpHint).show();
    start<&Tutorial::Tutorial_Upgrade2>();
}

Routine Tutorial::Tutorial_Upgrade2() {
    // Holds this guide until the first plane reaches firstPaidLevel; the pointer moves on to the
    // drone tab after that.
    co_await awaitFreeLevels(&GM->NUM_PlayerLevel[0], GM->TXT_playerNeedCoins);
    GM->OBJ_PlayerSelectUI[0]->get<PlayerSelect>().PlayerText();
    moveUpgradePointer(DroneTabPlace);
    slot(LevelUpHint).hide();
    slot(DroneTabHint).show();
    start<&Tutorial::Tutorial_Upgrade3>();
}

Routine Tutorial::Tutorial_Upgrade3() {
    while (!GM->OK_dronMenu) co_await nextFrame();
    moveUpgradePointer(DroneLevelUpPlace);
    slot(LevelUpHint).show();
    slot(DroneTabHint).hide();
    start<&Tutorial::Tutorial_Upgrade4>();
}

Routine Tutorial::Tutorial_Upgrade4() {
    // The same wait as for the plane, now on the first drone's level.
    co_await awaitFreeLevels(&GM->NUM_DroneLevel[0], GM->TXT_droneNeedCoins);
    GM->OBJ_DroneSelectUI[0]->get<PlayerDroneSelect>().DroneText();
    moveUpgradePointer(LobbyTabPlace);
    slot(LevelUpHint).hide();
    slot(LeaveHangarHint).show();
    start<&Tutorial::Tutorial_Upgrade5>();
}

Routine Tutorial::Tutorial_Upgrade5() {
    for (;; co_await nextFrame()) {
        showHints(false);
        if (GM->GS != GameState::UpgradeMenu) break;
        // Adds a pause to the frame wait, so leaving the hangar is noticed up to about a tenth of
        // a second late.
        co_await seconds(guideDelay);
    }
    slot(UpgradePointer).hide();
    slot(LeaveHangarHint).hide();
    GM->AlarmCheck_Upgrade();
    slot(Wings).show();
    GM->social->SetAchievement_Tutorial();
    start<&Tutorial::Tutorial_Play2>();
    // Tutorial_Upgrade3 waits for this flag. Left set, it would let that step pass at once the
    // next time.
    GM->OK_dronMenu = false;
}

Routine Tutorial::Tutorial_Play2() {
    pointAt(lobbyStartButton());
    GM->Scroll_mapSelect->setEnabled(false);
    for (; GM->GS != GameState::MapSelectMenu; co_await nextFrame()) {
        if (GM->GS != GameState::MapMenu) continue;
        movePointer(slot(NextStagePlace));
        GM->OK_backLock = true;
    }
    // From here to showLobbyIcons, this undoes what prepareFirstPlay hid, apart from the wings,
    // which are already back.
    GM->OBJ_Alarm[Alarm::Options]->show();
    GM->OBJ_Alarm[Alarm::Account]->show();
    slot(LobbyGlitter).show();
    showLobbyIcons(true);
    GM->Check_HeroPackIcon();
    GM->OBJ_WeekAttendIcon->show();
    GM->Scroll_mapSelect->setEnabled(true);
    movePointer(*GM->OBJ_PlayBtnLock);
}

Routine Tutorial::Tutorial_StarReward() {
    co_await seconds(guideDelay);
    const auto& sReward = GM->get<StarReward>();
    // A reward was collected earlier, so the guide goes straight on to the daily reward.
    if (sReward.NUM_doneStarReward > 0) co_return start<&Tutorial::Tutorial_DailyReward>();

    GM->OK_backLock = false;
    for (;; co_await nextFrame()) {
        showHints(false);
        if (GM->GS == GameState::MapMenu) {
            GM->OK_backLock = true;
            pointAt(*sReward.OBJ_starRewardAlarm);
        } else if (GM->GS == GameState::StarRewardMenu) {
            movePointer(*sReward.OBJ_starReward[0]);
            // The pointer stays on the first reward until the count rises above 0. If the result
            // popup is then open, the pointer is hidden and the loop goes on; once the popup
            // closes, the loop ends.
            if (sReward.NUM_doneStarReward == 0) continue;
            if (!GM->OK_ShopResultPopup) break;
            hidePointer();
        }
    }
    // Shows the pointer as well as moving it, since it may have been hidden while the popup was
    // open.
    pointAt(backButtonIcon());
    start<&Tutorial::Tutorial_DailyReward>();
}

Routine Tutorial::Tutorial_DailyReward() {
    co_await seconds(guideDelay);
    // With an attendance count above 0 the wait is skipped, and the guide just hides the pointer
    // and releases the back lock.
    if (Prefs::GetInt("AttendNum") <= 0) {
        for (;; co_await nextFrame()) {
            showHints(false);
            GM->OK_backLock = true;
            if (GM->OK_DailyRewardMenu) {
                showHints(true);
                GM->OBJ_Alarm[Alarm::RandomBox]->child(1).show();
                break;
            }
            // Opening the missions menu also ends the wait, but without the hints and the badge
            // shown above.
            if (GM->GS == GameState::DailyMissionMenu) break;
            if (GM->GS == GameState::Lobby) movePointer(*GM->OBJ_IconBtn[IconBtn::Missions]);
        }
    }
    hidePointer();
    GM->OK_backLock = false;
}

Routine Tutorial::Tutorial_Challenge() {
    // Remembers that the selection popup was seen, which tells a plane chosen during this guide
    // from one equipped beforehand.
    bool OK_planeOn = false;
    co_await seconds(guideDelay);
    GM->OBJ_Alarm[Alarm::Challenges]->show();
    const auto& challenge = GM->get<ChallengeMode>();
    for (;; co_await nextFrame()) {
        showHints(false);
        if (GM->GS == GameState::MapSelectMenu && GM->OBJ_ResultMenu->activeSelf()) {
            GM->OK_backLock = true;
            pointAt(backButtonIcon());
        } else if (GM->GS == GameState::MapMenu) {
            GM->OK_backLock = true;
            pointAt(GM->OBJ_challengeIcon->child(0));
        } else if (GM->GS == GameState::ChallengeMenu) {
            pointAt(slot(ChallengePlace));
        } else if (GM->GS == GameState::ChallengeMapselect) {
            // With a plane already equipped on arrival, the guide ends at once. Otherwise the
            // pointer marks the plane, the popup sets OK_planeOn, and the equipped plane no longer
            // ends the loop; the pointer moves to the drone, and equipping that does.
            if (challenge.OK_droneEquip || (challenge.OK_planeEquip && !OK_planeOn)) break;
            if (GM->OK_raidSelectPopup) {
                hidePointer();
                OK_planeOn = true;
            } else {
                pointAt(
                    (challenge.OK_planeEquip ? challenge.IMG_challengeDrone : challenge.IMG_challengePlane)->object());
            }
        }
    }
    // Makes a later tutoCheck switch the component off instead of starting this guide again.
    OK_challengeTuto = true;
    finishModeGuide();
}

Routine Tutorial::Tutorial_sMission() {
    co_await seconds(guideDelay);
    GM->OBJ_Alarm[Alarm::SpecialMissions]->show();
    GM->endlessBadge().show();  // the endless modes open at the same time
    // The state is tested before the first pass, so a player already on that screen goes straight
    // to the clean-up.
    for (; GM->GS != GameState::SpecialMission; co_await nextFrame()) {
        showHints(false);
        if (GM->GS != GameState::MapMenu) continue;
        GM->OK_backLock = true;
        pointAt(GM->OBJ_sMissionIcon->child(0));
    }
    finishModeGuide();
}

// Common ending of the challenge and special mission guides. It releases the back lock they set
// each frame and brings back the start hints they kept hidden.
void Tutorial::finishModeGuide() {
    GM->OK_backLock = false;
    hidePointer();
    setEnabled(false);
    showHints(true);
}
