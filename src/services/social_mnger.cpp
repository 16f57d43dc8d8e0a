/*
 * Signs the player in, as a platform user or as a guest, and keeps the ranking labels up to date.
 * Successful attempts by SignInCheck and signInInteractively meet in takeSignedInSteps, which
 * fills the labels and starts GoogleLogin to pass the sign-in on to the authentication service. A
 * failed silent attempt or the guest choice starts SignInWIthGuest instead. The interactive routes
 * save their outcome in Prefs.
 */
#include "services/social_mnger.h"

#include "core/game_mnger.h"
#include "services/handlers.h"
#include "services/score_format.h"

namespace {

// Holds 1 after an interactive sign-in, and 0 after a failed one, a sign-out or the guest choice.
constexpr const char* signInChoiceKey = "GooglePlayLogin";

void recordSignedOut() {
    Prefs::SetInt(signInChoiceKey, 0);
    GM->OBJ_LogOutBtn->hide();
}

}  // namespace

void SocialMnger::InitServices() {
    platform::authentication().checkReady(whileAlive(*this, [this](bool ready) { app = ready; }));
    if (Prefs::HasKey(signInChoiceKey)) SignInCheck();
}

void SocialMnger::SignInCheck() {
    if (platform::gameServices().signedIn()) return takeSignedInSteps();
    // The silent attempt leaves the saved choice as it is, whatever its outcome.
    platform::gameServices().signIn(platform::SignInMode::Silent, whileAlive(*this, [this](bool signedIn) {
                                        if (signedIn) return takeSignedInSteps();
                                        GM->OBJ_LogOutBtn->hide();
                                        start(SignInWIthGuest());
                                    }));
}

void SocialMnger::SignIn() {
    if (platform::device().internetReachable()) {
        signInInteractively();
    } else if (GM->GS != GameState::Lobby) {
        GM->Go_ConnectErrorMenu();
    }
}

void SocialMnger::signInInteractively(std::function<void(bool)> then) {
    const auto finish = [this, then = std::move(then)](bool signedIn) {
        if (signedIn) {
            Prefs::SetInt(signInChoiceKey, 1);
            takeSignedInSteps();
        } else {
            recordSignedOut();
        }
        // The default argument is an empty function, and calling that would throw.
        if (then) then(signedIn);
    };
    platform::gameServices().signIn(platform::SignInMode::Interactive, whileAlive(*this, finish));
}

void SocialMnger::takeSignedInSteps() {
    GM->OBJ_LogOutBtn->show();
    Get_UserInfo();
    start(GoogleLogin());
}

void SocialMnger::SignIn_Gueset() {
    recordSignedOut();
    start(SignInWIthGuest());
    GM->Close_LoginPopup();
}

void SocialMnger::SignOut() {
    platform::gameServices().signOut();
    recordSignedOut();
}

void SocialMnger::ShowAchievementUI() {
    if (!platform::device().internetReachable()) return GM->Go_ConnectErrorMenu();
    if (!platform::gameServices().signedIn()) {
        signInInteractively([this](bool signedIn) {
            if (!signedIn) return;
            platform::gameServices().showAchievements();
            CheckAchievement();
        });
    }
    platform::gameServices().showAchievements();
}

void SocialMnger::LoginCheck() { GM->OBJ_LogOutBtn->setActive(platform::gameServices().signedIn()); }

void SocialMnger::Get_UserInfo() {
    TXT_Ranking[NameLabel]->setText(platform::gameServices().userName());
    // Set before LbScoreCheck, which writes it in front of the score.
    STR_Rank = GM->LocalMng->STR_Ranking[2] + ": ";
    LbScoreCheck();
}

void SocialMnger::LbScoreCheck() {
    // With 250 kills and 3 stars the score is 250 + 3 * 100 = 550.
    GM->NUM_LbScore = GM->NUM_killEnemiesAchieve + GM->NUM_stars * pointsPerStar;
    TXT_Ranking[ScoreLabel]->setText(STR_Rank + groupedDigits(GM->NUM_LbScore));
}

void SocialMnger::Set_ScoreLanguage() {
    if (platform::gameServices().signedIn()) {
        Get_UserInfo();
    } else {
        STR_Rank.clear();
    }
}

Routine SocialMnger::GoogleLogin() {
    co_await seconds(1);
    // Asking again would undo a sign-out made in the meantime.
    if (!platform::gameServices().signedIn()) co_return;
    // The handler captures nothing, so it needs no whileAlive. The server code is read only after
    // this second sign-in has succeeded.
    platform::gameServices().signIn(platform::SignInMode::Interactive, [](bool signedIn) {
        if (!signedIn) return;
        platform::authentication().signInWithGameServices(platform::gameServices().serverAuthCode(),
                                                          logOutcome("authentication"));
    });
}

Routine SocialMnger::SignInWIthGuest() {
    co_await seconds(1);
    platform::authentication().signInAnonymously(logOutcome("guest authentication"));
}
