#pragma once

#include "engine/engine.h"

class DailyMission;
class LocalizingMnger;
class Player;
class SocialMnger;
class WeeklyBoss;

/// The screen or phase the game is in. Things in play act only during Gameplay.
enum class GameState {
    Lobby,
    Exit,
    UpgradeMenu,
    UpgradeMenu_Map,
    UpgradeMenu_Mode,
    UpgradeMenu_Weekly,
    DronUpgradeMenu,
    EvolveInfoMenu,
    EvolveMenu,
    MapMenu,
    MapSelectMenu,
    RaidMenu,
    StarRewardMenu,
    UnlockPlaneMenu,
    OptionMenu,
    AccountMenu,
    ShopMenu,
    MedalShop,
    MedalShop_sMission,
    MedalShop_Weekly,
    DailyMissionMenu,
    WeekAttend,
    TimeReward,
    QuestMenu,
    AbilityMenu,
    ChallengeMenu,
    ChallengeMapselect,
    SpecialMission,
    SpecialMissionSelect,
    WeeklyBoss,
    WeeklyBossSelect,
    InfinityMenu,
    InfinityResult,
    RandomBoxMenu,
    YoutubeMenu,
    Gameplay,
    Continue,
    Gameover,
    StageClear,
    Pause
};

enum class GameVersion { Free, VIP };

/// The values of NUM_gameMode.
struct MissionKind {
    enum { None, Chase, Onslaught, Drain, NoEscape };
};

/// The values of NUM_infinityMode.
struct EndlessKind {
    enum { None, BombDefence, RocketSurvival };
};

/// Where the player is, what is being played and how far the campaign has come.
class GameStatus : public virtual Component {
public:
    GameState GS = GameState::Lobby;
    GameVersion GameVer = GameVersion::Free;
    /// While set the back key does nothing. Whoever sets it clears it.
    bool OK_backLock = false;

    Ref<LocalizingMnger> LocalMng;
    Ref<Player> player;
    Ref<DailyMission> DM;
    Ref<SocialMnger> social;
    Ref<WeeklyBoss> weeklyBoss;

    // The kind of run. With none of these it is a campaign or plane stage.
    bool OK_raid = false;
    bool OK_weeklyBoss = false;
    bool OK_challengeMode = false;
    int NUM_challenge = 0;
    int NUM_gameMode = MissionKind::None;
    int NUM_infinityMode = EndlessKind::None;
    bool OK_testPlay = false;
    bool OK_testPlayHero = false;
    /// The player's own craft, while a test flight or a mode lends others.
    int NUM_testPlayer = 0;
    int NUM_testDrone = 0;

    int NUM_currentLevel = 0;
    int NUM_currentLevel_Plane = 0;  ///< position among the plane stages; 0 for any other run
    int NUM_currentDifficulty = 0;
    bool OK_stageClear = false;
    bool OK_firstClear = false;
    bool OK_giveUp = false;

    /// The first campaign stage without a star, or the last when all have one.
    int NUM_lastClearLevel = 0;
    int NUM_stars = 0;
    int NUM_killEnemiesAchieve = 0;

    // What the menus remember on the way.
    bool OK_fromMission = false;
    bool OK_fromMapSelect = false;
    bool OK_dronMenu = false;
    bool OK_abilityMenu = false;
    bool OK_upgradePlane = false;  ///< a level-up waits to be reported
    bool OK_upgradeDrone = false;

    bool playing() const { return GS == GameState::Gameplay; }
    /// From a run's start until the menus take over: its pause, continue offer and ending too. These states close
    /// the list.
    bool runOn() const { return GS >= GameState::Gameplay; }
};
