#pragma once

#include "engine/engine.h"

/// The ways into a run, and the one sequence with which every run begins.
class StageStart : public virtual Component {
public:
    Refs<Object> OBJ_Background;
    Refs<Object> OBJ_BackgroundRaid;
    Ref<Object> OBJ_CurrentBackground;
    Ref<Object> OBJ_BackgroundCloud;
    std::array<Template, 1> OBJ_raidLevel;
    Template OBJ_tempLevel;
    Ref<Object> OBJ_tempCurrentLevel;

    /// Plays "Scene_Moving_Close" and "Scene_Moving_Open".
    Ref<Animator> screenCover;
    Ref<Image> IMG_ScenesChange;
    Ref<Object> OBJ_GameTextMenu;
    Ref<Label> TXT_gameText;

    /// The next stage track.
    int BgmCount = 2;
    /// For development: every stage is won as soon as it has begun.
    bool OK_testEdit = false;
    /// Changes whenever a run begins or ends, by which a waiting sequence knows that its run is over.
    int runSerial = 0;

    /// The stage card's play button.
    void GameStart();
    void GameStart_Free();
    void GameStart_NotStageMode() { GameStart_Free(); }
    void GameStart_Mode();
    void GameStart_WeeklyBoss();
    void GameStart_Infinity(int infinity);

    bool canPayForRun() const;
    /// A campaign stage or a plane stage.
    bool isStageRun() const;
    /// True while the cover hides the screen, and with it any menu.
    bool screenCovered() const { return covered_; }
    /// True from the first step of a run until its plane is handed over, while the doors and the title still run.
    bool runStarting() const { return startingRun_ == runSerial; }

    /// Blacks the screen out for `time` real seconds and fades it in again.
    Routine ScenesChangeEff(float time);

private:
    Routine GameStart2();
    Routine PlayerMovingAanimator_Stop();

    void leaveLobby();
    std::string runTitle() const;
    void chargeEndlessRun();
    void showBackground();
    void placePlane();
    void launchPlane();
    void resetRun();
    std::string levelName() const;
    void placeLevel();
    void startMusic();
    void preloadRun() const;
    void handOverPlane();
    void winAtOnce();

    bool covered_ = false;
    /// The run whose start is under way; no run while it differs from runSerial.
    int startingRun_ = -1;
};
