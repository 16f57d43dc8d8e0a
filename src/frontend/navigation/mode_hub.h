#pragma once

#include "engine/engine.h"

/// The stage that must be cleared before each mode opens.
struct ModeGate {
    enum { Challenges = 11, SpecialMissions = 20, Endless = 20, WeeklyBoss = 30, Raid = 30 };
};

/// The children of a mode icon's sliding child. The raid's icon has an order of its own.
enum class ModeIconPart { Halo, Plate, Badge, Caption };
enum class RaidIconPart { OpenMark, Badge, Plate };

/// The map as the hub of the game: opening and leaving it, and the ways from it into the modes.
class ModeHub : public virtual Component {
public:
    Ref<Object> OBJ_MapMenu;
    /// Child 0 of each slides in when the map opens.
    Ref<Object> OBJ_challengeIcon;
    Ref<Object> OBJ_sMissionIcon;
    Ref<Object> OBJ_WeeklyBossIcon;
    Ref<Object> OBJ_infinityIcon;
    Ref<Object> OBJ_raidIcon;
    /// The star counter and the button of the star rewards.
    Ref<Object> OBJ_colletStarUi;

    Ref<Object> OBJ_ChallengeMenu;
    Ref<Object> OBJ_ChallengeMapSelect;
    Ref<Object> OBJ_SMissionMenu;
    Ref<Object> OBJ_SMissionSelectMenu;
    Ref<Object> OBJ_WeeklyBossMenu;
    Ref<Object> OBJ_RaidMene;
    Ref<Object> OBJ_StarRewardPopup;
    Ref<Label> TXT_NeedEnergyChall;
    Ref<Label> TXT_NeedEnergyRaid;

    void Go_Map();
    void Close_Map();
    void On_MapMenu();
    void Off_MapMenu();

    void Go_ChallengeMode();
    void Go_ChallengeMapSelect(int difficulty);
    void Go_SpecialMission();
    void Go_SpecialMissionSelect(int Mode);
    void Go_WeeklyBoss();
    void Go_RaidMenu();
    void Go_StarRewardMenu();

    /// True when that stage is cleared; otherwise it shows the lock message.
    bool passGate(int stage);
    Object& endlessBadge() const { return OBJ_infinityIcon->child(0).child(ModeIconPart::Badge); }
    void moveMedalCounterTo(Object& menu);
    /// Picks the difficulty that the current special mission was last played at.
    void selectSavedMissionDifficulty();

private:
    void celebrateVictory();
    void askForRating();
    void offerFreePlane();
    void slideIconsIn();
    void colourIcons();
    void openMedalMode(Object& menu, int badge);
};
