#pragma once

#include "engine/engine.h"
#include "platform/game_services.h"
#include "services/cloud_document.h"

#include <string>

/// Copies the player's progress to the game-services platform's saved game and takes it back.
class CloudSaveMnger final : public Component {
public:
    static constexpr const char* savedGameName = "UseData";
    static constexpr int nTotalelemListCount = 640;
    /// Seconds from one save until the next is allowed.
    static constexpr int TargetTime = 600;

    /// The document last built.
    std::string MySaveData;

    static bool CheckLogin();
    void SignIn_FirstPlay();
    void DataSave() { SaveToCloud(); }
    void SaveToCloud();
    void DataLoad() { LoadFromCloud(); }
    void LoadFromCloud();

    void saveCurrentTime();
    /// Shows the cool-down on the save button, until DelaytimerStop.
    void Delaytimer();
    void DelaytimerStop() { stop<&CloudSaveMnger::DailyTimer_Cloud>(); }
    /// True from a load's saving of the cloud copy until the scene reloads to show it.
    bool reloadPending() const { return callPending<&CloudSaveMnger::Go_MainScene>(); }

private:
    using Status = platform::RequestStatus;

    void OpenSavedGame(const std::string& filename, bool bSave);
    void OnSavedGameOpenedToSave(Status status, const platform::SavedGame& game);
    void UserDataSave();
    void SaveGame(const platform::SavedGame& game, const std::string& savedData, TimeSpan totalPlaytime);
    void OnSavedGameWritten(Status status);
    void OnSavedGameOpenedToRead(Status status, const platform::SavedGame& game);
    void LoadGameData(const platform::SavedGame& game);
    void OnSavedGameDataRead(Status status, const std::string& data);
    void Go_MainScene();
    Routine DailyTimer_Cloud();

    DateTime startTime;
    cloud::Values restored_;
};
