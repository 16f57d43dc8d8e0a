// Which guides run, and how much of the lobby a new player sees.
#include "frontend/tutorial.h"

#include "core/game_mnger.h"
#include "core/stage_table.h"
#include "economy/random_box.h"

namespace {

bool stageHasRecord(int level) { return Prefs::GetInt(stages::starsKey(level)) > 0; }

void showMapEntrances(bool shown) {
    for (const auto& entrance : {GM->OBJ_colletStarUi, GM->OBJ_raidIcon, GM->OBJ_challengeIcon, GM->OBJ_sMissionIcon,
                                 GM->OBJ_WeeklyBossIcon}) {
        entrance->setActive(shown);
    }
}

}  // namespace

// Picks the first guide from saved stars and the first plane's level: no star on stage 1 starts
// the play guide, a star with the plane still at level 0 starts the hangar guide. The entrances
// are hidden first because tutoCheck, called last, shows them again if the quests are open.
void Tutorial::Tutorial_Start() {
    showMapEntrances(false);
    hidePointer();
    showHints(false);
    if (!stageHasRecord(1)) {
        prepareFirstPlay();
        start<&Tutorial::Tutorial_Play>();
    } else if (GM->NUM_PlayerLevel[0] == 0) {
        start<&Tutorial::Tutorial_Upgrade>();
    } else {
        // A player who found the hangar alone skips the guides that would bring these back.
        showLobbyIcons(true);
    }
    tutoCheck();
}

// Tutorial_Upgrade5 brings the wings back and Tutorial_Play2 the rest, so anything added here
// needs its counterpart there.
void Tutorial::prepareFirstPlay() {
    slot(LobbyGlitter).hide();
    slot(Wings).hide();
    GM->OBJ_Alarm[Alarm::Options]->hide();
    GM->OBJ_Alarm[Alarm::Account]->hide();
    showLobbyIcons(false);
}

void Tutorial::tutoCheck() {
    const bool challengesOpen = stageHasRecord(ModeGate::Challenges);
    // Open challenges count as open quests even without a star on questStage, so the quest tab
    // cannot stay locked behind them.
    const bool questsOpen = challengesOpen || stageHasRecord(questStage);
    unlockQuestTab(questsOpen);
    if (questsOpen) showMapEntrances(true);

    if (!challengesOpen) {
        if (questsOpen) {
            // Written again on each check for as long as the quests are open and the challenges
            // are not.
            Prefs::SetString("beginnerTime", now().format());
            start<&Tutorial::Tutorial_StarReward>();
        }
        if (stageHasRecord(2)) showHints(true);
    } else if (OK_challengeTuto) {
        setEnabled(false);
    } else {
        start<&Tutorial::Tutorial_Challenge>();
    }
}

void Tutorial::unlockQuestTab(bool unlocked) const {
    slot(QuestTabLock).setActive(!unlocked);
    slot(QuestTabCondition).setActive(!unlocked);
    GM->OBJ_IconBtn[IconBtn::Quests]->get<Button>().setInteractable(unlocked);
}

void Tutorial::showHints(bool shown) const {
    for (const auto hint : {StartHintLeft, StartHintRight, StartHintGlint}) slot(hint).setActive(shown);
}

void Tutorial::showLobbyIcons(bool shown) {
    GM->OBJ_LobbyMenu->child(LobbyPart::LeftIcons).setActive(shown);
    GM->OBJ_LobbyMenu->child(LobbyPart::RightIcons).setActive(shown);
    GM->get<RandomBox>().OBJ_MainShopAlarm->parent()->setActive(shown);
}

void Tutorial::onDisable() {
    hidePointer();
    // If the object is still active, only the component was switched off, and hiding the pointer
    // is enough.
    if (object().active()) return;
    // A run, even a test flight, has ended the guides for good: nothing else would undo what they left.
    for (const auto part : {UpgradePointer, HangarVeil, HangarTabPlace, LevelUpHint, DroneTabHint, LeaveHangarHint}) {
        slot(part).hide();
    }
    // Several guides turn scrolling off and turn it on again at their end, which an interrupted
    // guide never reaches.
    GM->Scroll_mapSelect->setEnabled(true);
}
