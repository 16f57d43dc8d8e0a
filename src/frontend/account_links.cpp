/*
 * Opens and closes the account menu and the video list, and sends the player to outside pages.
 * Opening or closing a screen changes both GM->GS and the objects shown, so the two must be kept
 * in step. First visits are saved as bits, which retire the "new" badges.
 */
#include "frontend/account_links.h"

#include "core/game_mnger.h"
#include "frontend/links.h"
#include "platform/clients.h"
#include "services/cloud_save_mnger.h"
#include "services/social_mnger.h"

namespace {

/// A screen that wears a "new" badge until it is visited. The saved "Tutorial" holds a bit for each.
struct HintedScreen {
    int bit;
    // An index into GM->OBJ_Alarm.
    int badge;
};

constexpr HintedScreen accountHint{1, Alarm::Account};
constexpr HintedScreen videoHint{2, Alarm::Videos};

// Visiting the videos first saves 2, then the account makes it 3, and with both bits set the badge
// on the options goes too. A saved value outside 0 to 2 is left untouched.
void markVisited(HintedScreen screen) {
    constexpr int allVisited = accountHint.bit | videoHint.bit;
    const int visited = Prefs::GetInt("Tutorial");
    if (visited < 0 || visited >= allVisited || (visited & screen.bit) != 0) return;
    Prefs::SetInt("Tutorial", visited | screen.bit);
    GM->OBJ_Alarm[screen.badge]->hide();
    if ((visited | screen.bit) == allVisited) GM->OBJ_Alarm[Alarm::Options]->hide();
}

}  // namespace

void AccountLinks::Go_KoreanTerms() { platform::device().openUrl(platform::settings::termsUrl); }

void AccountLinks::Go_Pellmoor() {
    platform::device().openUrl(links::storePage(platform::settings::otherGameId));
    retireBanner();
}

void AccountLinks::Go_Moregame() {
    // If the device cannot open the developer's page, the single game's page is tried instead.
    // Go_Pellmoor retires the banner itself, so that happens once on either path.
    if (!platform::device().openUrl(links::developerPage())) return Go_Pellmoor();
    retireBanner();
}

void AccountLinks::retireBanner() {
    Prefs::SetInt("BannerClick", 1);
    OBJ_Banner->hide();
    GM->social->Event_BannerClick();
}

void AccountLinks::showVideoList(bool on) {
    GM->GS = on ? GameState::YoutubeMenu : GameState::OptionMenu;
    OBJ_YoutubeMenu->setActive(on);
    GM->OBJ_IconBtn[IconBtn::Back]->setActive(on);
    // Closing activates all of these, whatever their state was before the list opened.
    for (Object* beneath : {GM->OBJ_OptionMenu, GM->OBJ_PlayerGroup, GM->OBJ_DroneAllGroupUI, GM->OBJ_LobbyMenu,
                            GM->OBJ_IconBarMenu, GM->OBJ_IconGroup}) {
        beneath->setActive(!on);
    }
}

void AccountLinks::Go_YoutubeMenu() { showVideoList(true); }

void AccountLinks::Go_Youtube(int num) {
    platform::device().openUrl(links::video(num));
    GM->social->Event_BannerClick();
}

void AccountLinks::Close_YoutubeMenu() {
    showVideoList(false);
    markVisited(videoHint);
}

void AccountLinks::Go_AccountMenu() {
    GM->GS = GameState::AccountMenu;
    OBJ_AccountMenu->show();
    // Paired with DelaytimerStop in Close_AccountMenu, so leave the menu through that method.
    get<CloudSaveMnger>().Delaytimer();
    markVisited(accountHint);
    GM->social->LoginCheck();
}

void AccountLinks::Close_AccountMenu() {
    GM->GS = GameState::OptionMenu;
    OBJ_AccountMenu->hide();
    // The back key reaches the menu through its own two panels.
    GM->OBJ_DataLoadMenu->hide();
    GM->Close_CloudCompleteMenu();
    get<CloudSaveMnger>().DelaytimerStop();
}
