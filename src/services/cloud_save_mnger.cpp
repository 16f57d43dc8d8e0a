/*
 * Saves the player's progress to the platform's saved game, loads it back, and runs the cool-down
 * on the save button. Both directions go through OpenSavedGame, whose flag picks the callback:
 * saving builds the document, commits it and starts the cool-down, while loading reads the
 * document, restores it and reloads the main scene. The steps run in callbacks, so the loading
 * menu shown at the start has to be closed where a chain ends.
 */
#include "services/cloud_save_mnger.h"

#include "core/game_mnger.h"
#include "services/handlers.h"
#include "services/social_mnger.h"

#include <cmath>

namespace {

// This key is not among the cloud fields, so loading a cloud copy leaves this device's cool-down
// as it is.
constexpr const char* lastCloudSaveKey = "CloudDelayTime";

// Called with true when a save starts. The ways it can end, from a failed sign-in or open to the
// finished write, have to call it with false, or the back lock and the loading menu stay on.
void setSavingToCloud(bool saving) {
    GM->OK_backLock = saving;
    GM->OBJ_LoadingMenu->setActive(saving);
}

Label& cloudSaveCaption() { return GM->BTN_CloudSave->object().child(0).get<Label>(); }

void allowCloudSave() {
    GM->BTN_CloudSave->setInteractable(true);
    cloudSaveCaption().setText(GM->LocalMng->STR_option[1]);
}

}  // namespace

bool CloudSaveMnger::CheckLogin() { return platform::gameServices().signedIn(); }

void CloudSaveMnger::SignIn_FirstPlay() {
    if (!platform::device().internetReachable()) return GM->Go_ConnectErrorMenu();
    GM->OBJ_LoadingMenu->show();
    GM->social->signInInteractively([this](bool signedIn) {
        if (signedIn) return OpenSavedGame(savedGameName, false);
        GM->Close_LoginPopup();
        // A player who does not sign in goes on through the guest sign-in.
        start(SocialMnger::SignInWIthGuest());
    });
}

void CloudSaveMnger::SaveToCloud() {
    if (!platform::device().internetReachable()) return GM->Go_ConnectErrorMenu();
    setSavingToCloud(true);
    if (!CheckLogin()) {
        GM->social->signInInteractively([this](bool signedIn) {
            if (signedIn) return OpenSavedGame(savedGameName, true);
            setSavingToCloud(false);
        });
    }
    OpenSavedGame(savedGameName, true);
}

void CloudSaveMnger::LoadFromCloud() {
    GM->OBJ_LoadingMenu->show();
    OpenSavedGame(savedGameName, false);
}

void CloudSaveMnger::OpenSavedGame(const std::string& filename, bool bSave) {
    const auto opened = [this, bSave](Status status, const platform::SavedGame& game) {
        bSave ? OnSavedGameOpenedToSave(status, game) : OnSavedGameOpenedToRead(status, game);
    };
    platform::gameServices().openSavedGame(filename, whileAlive(*this, opened));
}

void CloudSaveMnger::OnSavedGameOpenedToSave(Status status, const platform::SavedGame& game) {
    if (status != Status::Success) return setSavingToCloud(false);
    UserDataSave();
    SaveGame(game, MySaveData, now().timeOfDay());
}

void CloudSaveMnger::UserDataSave() { MySaveData = cloud::writeDocument(now()); }

void CloudSaveMnger::SaveGame(const platform::SavedGame& game, const std::string& savedData, TimeSpan totalPlaytime) {
    const platform::SavedGameUpdate update{"Saved game at " + now().format(),
                                           std::chrono::seconds(totalPlaytime.milliseconds / 1000)};
    platform::gameServices().commitSavedGame(game, update, savedData,
                                             whileAlive(*this, [this](Status status) { OnSavedGameWritten(status); }));
}

void CloudSaveMnger::OnSavedGameWritten(Status status) {
    setSavingToCloud(false);
    // A failed write starts no cool-down, so the player can try again at once.
    if (status != Status::Success) return;
    GM->OBJ_SaveCompleteMenu->show();
    // Must come before the restart, as the timer counts from startTime.
    saveCurrentTime();
    restart<&CloudSaveMnger::DailyTimer_Cloud>();
}

void CloudSaveMnger::OnSavedGameOpenedToRead(Status status, const platform::SavedGame& game) {
    if (status != Status::Success) return GM->Close_LoginPopup();
    LoadGameData(game);
}

void CloudSaveMnger::LoadGameData(const platform::SavedGame& game) {
    const auto read = [this](Status status, const std::string& data) { OnSavedGameDataRead(status, data); };
    platform::gameServices().readSavedGame(game, whileAlive(*this, read));
}

void CloudSaveMnger::OnSavedGameDataRead(Status status, const std::string& data) {
    GM->Close_LoginPopup();
    if (status != Status::Success) return;
    const std::optional<cloud::Values> values = cloud::readDocument(data, nTotalelemListCount);
    // An unreadable document ends the load here, before anything saved on the device has changed.
    if (!values) return;
    // Kept in a member because Go_MainScene writes the same values a second time.
    restored_ = *values;
    cloud::restore(restored_);
    callAfter<&CloudSaveMnger::Go_MainScene>(0.5F);
}

void CloudSaveMnger::Go_MainScene() {
    // This scene's timers have gone on meanwhile, and may have saved its old energy or half a day change.
    cloud::restore(restored_);
    app().loadScene("MainScene");
}

void CloudSaveMnger::saveCurrentTime() {
    startTime = now();
    Prefs::SetString(lastCloudSaveKey, startTime.format());
}

void CloudSaveMnger::Delaytimer() {
    if (!Prefs::HasKey(lastCloudSaveKey)) return;
    startTime = DateTime::parse(Prefs::GetString(lastCloudSaveKey)).value_or(DateTime());
    if ((now() - startTime).totalSeconds() <= TargetTime) {
        restart<&CloudSaveMnger::DailyTimer_Cloud>();
    } else {
        allowCloudSave();
    }
}

Routine CloudSaveMnger::DailyTimer_Cloud() {
    TimeSpan compareTime = now() - startTime;
    GM->BTN_CloudSave->setInteractable(false);
    co_await seconds(0.2F);
    // The test uses the time measured in the pass before, so the loop ends after a pass that found
    // 599 seconds or more.
    while (compareTime.totalSeconds() < TargetTime - 1) {
        compareTime = now() - startTime;
        // Worked out from the clock and not counted down, so the extra frame in each pass adds no
        // drift. With 125 seconds gone, 475 are left, shown as 00:07:55.
        const long left = std::max(0L, std::lround(TargetTime - compareTime.totalSeconds()));
        cloudSaveCaption().format("{0:02}:{1:02}:{2:02}", left / 3600, left / 60 % 60, left % 60);
        co_await seconds(1);
        co_await nextFrame();
    }
    allowCloudSave();
}
