#pragma once

#include "engine/engine.h"

/// Positions in OBJ_Tutorial. A place is an empty object that marks where a pointer is to go.
struct TutorialSlot {
    enum Slot {
        UpgradePointer,
        HangarVeil,  ///< leaves only the way to the hangar open
        HangarTabPlace,
        LevelUpHint,
        DroneTabHint,
        PlaneLevelUpPlace,
        DroneTabPlace,
        DroneLevelUpPlace,
        LobbyTabPlace,
        LeaveHangarHint,
        QuestTabLock,
        QuestTabCondition,
        Wings,
        GuidePointer,
        ChallengePlace,
        NextStagePlace,
        StartHintLeft,
        StartHintRight,
        StartHintGlint,
        PlayPlace,
        LobbyGlitter,
        Count
    };
};

/// Leads a new player through the menus with a pointer. It opens nothing and saves no progress: each guide watches the
/// game's state, and which one runs follows from the stages cleared. It stands on the menus' canvas, so a run ends
/// every guide.
class Tutorial final : public Component {
public:
    /// The stage whose first star opens the quests, the star rewards and the modes' entrances.
    static constexpr int questStage = 5;

    std::array<Ref<Object>, TutorialSlot::Count> OBJ_Tutorial;
    bool OK_challengeTuto = false;

    void Tutorial_Start();
    void Start_sMission() { start<&Tutorial::Tutorial_sMission>(); }

private:
    using enum TutorialSlot::Slot;

    void onDisable() override;

    void tutoCheck();
    void prepareFirstPlay();
    void unlockQuestTab(bool unlocked) const;

    Routine Tutorial_Play();
    Routine Tutorial_GameOver();
    Routine Tutorial_Upgrade();
    Routine Tutorial_Upgrade2();
    Routine Tutorial_Upgrade3();
    Routine Tutorial_Upgrade4();
    Routine Tutorial_Upgrade5();
    Routine Tutorial_Play2();
    Routine Tutorial_StarReward();
    Routine Tutorial_DailyReward();
    Routine Tutorial_Challenge();
    Routine Tutorial_sMission();

    Object& slot(TutorialSlot::Slot position) const { return *OBJ_Tutorial[position]; }
    void moveUpgradePointer(TutorialSlot::Slot place) const {
        slot(UpgradePointer).setPosition(slot(place).position());
    }
    void movePointer(const Object& target) const { slot(GuidePointer).setPosition(target.position()); }
    /// Shows the guide pointer there.
    void pointAt(const Object& target) const { slot(GuidePointer).show().setPosition(target.position()); }
    void hidePointer() const { slot(GuidePointer).hide(); }
    void showHints(bool shown) const;
    static void showLobbyIcons(bool shown);
    void finishModeGuide();
};
