/*
 * Opens the ranking screen for one of several boards, with the flag chooser in front of it until a
 * choice is saved. The board's kind is kept in LeaderboardManager, so that closing the chooser can
 * carry on to the board first asked for. On the way out, GM->OK_raid and the game state tell which
 * screen to put back.
 */
#include "frontend/ranking_screens.h"

#include "core/game_mnger.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/raid/raid_mnger.h"
#include "platform/clients.h"
#include "services/leaderboard_manager.h"
#include "services/social_mnger.h"

namespace {

// Written when the chooser closes. Being at least 1, it lets the next Go_RankingMenu through;
// being other than 1, it is exempt from the question below.
constexpr int flagConfirmed = 2;

/// A choice saved as 1 comes only with a restored save, and does not count for these two flags.
bool flagIsAskedAgain(int choice, int flag) { return choice == 1 && (flag == 82 || flag == 195); }

std::string rankingTitle(int kind) {
    const LocalizingMnger& texts = *GM->LocalMng;
    if (kind == RankingKind::Main) return texts.STR_Ranking[3];
    if (kind == RankingKind::Raid) return texts.STR_raid[3];
    return texts.STR_infinity[0] + "(" + texts.STR_infinity[kind == RankingKind::EndlessBomb ? 1 : 2] + ")";
}

// The keys stand in the order of RankingKind from Raid on, since the kind less Raid is the index:
// Raid reads key 0. A kind past the last key makes at() throw.
int rankingScore(int kind) {
    constexpr std::array bestScoreKeys{"Raid_BestScore", "InfinityBomb_BestScore", "InfinityRoket_BestScore"};
    return kind == RankingKind::Main ? GM->NUM_LbScore : Prefs::GetInt(bestScoreKeys.at(kind - RankingKind::Raid));
}

// The back button takes the opposite state: it shows while the lobby and its tab bar are away.
void showLobbyBeneathRanking(bool on) {
    GM->showLobby(on);
    GM->OBJ_IconBtn[IconBtn::Back]->setActive(!on);
    GM->OBJ_IconBarMenu->setActive(on);
}

std::string highlightedScore(const std::string& score) {
    return formatText("<b><color=#008EFF>{0}</color></b>", score);
}

}  // namespace

// Without a connection it leaves before any state changes.
void RankingScreens::Go_RankingMenu(int RankingType) {
    if (!platform::device().internetReachable()) return GM->Go_ConnectErrorMenu();
    auto& boards = get<LeaderboardManager>();
    auto& endless = get<GameMode_Infinity>();
    // Both endless modes may ask for the bomb board; the mode last played decides. A call that
    // already names the rocket board keeps it, which matters when the chooser passes the stored
    // kind back.
    const bool afterRocketRun =
        RankingType == RankingKind::EndlessBomb && GM->NUM_infinityMode == EndlessKind::RocketSurvival;
    const int kind = afterRocketRun ? RankingKind::EndlessRocket : RankingType;
    // Must be stored before the chooser can open, as Close_RankingFlagMenu reopens the ranking
    // with it.
    boards.NUM_RankingType = kind;

    const int choice = Prefs::GetInt("Select_Flag");
    if (choice < 1) return Go_RankingFlagMenu();
    // Keeps a stored number within the existing flags: -1 becomes 0, and flagCount becomes the
    // last flag.
    NUM_flag = std::clamp(Prefs::GetInt("UserFlag"), 0, FlaggedScore::flagCount - 1);
    if (flagIsAskedAgain(choice, NUM_flag)) Go_RankingFlagMenu();

    if (kind == RankingKind::Main) {
        showLobbyBeneathRanking(false);
    } else if (kind == RankingKind::Raid) {
        // Remembered for Close_RankingMenu, which returns to the raid menu and clears it.
        GM->OK_raid = true;
        GM->OBJ_RaidMene->hide();
    } else {
        endless.OBJ_InfinityResultMenu->hide();
    }
    GM->LocalMng->TXT_Ranking[3]->setText(rankingTitle(kind));
    OK_RankingMenu = true;
    GM->OBJ_IconGroup->hide();
    OBJ_RankingMenu->show();

    const bool signedIn = platform::gameServices().signedIn();
    boards.OBJ_RankingGroup->hide();
    boards.OBJ_SignInPanel->setActive(!signedIn);
    if (signedIn) {
        boards.LbScore = rankingScore(kind);
        boards.leaderboardID = boards.STR_leaderboardID.at(kind);
        endless.OK_InfinityRankCheck = false;
        boards.AttemptToDisplayLeaderboard();
    } else {
        boards.OBJ_SignInPanel->child(0).findBelow<Label>()->setText(GM->LocalMng->STR_option[0]);
    }
    boards.SelectFlag(NUM_flag);
}

// The raid mark is tested first, then the endless result state; whatever is left goes back to the
// lobby.
void RankingScreens::Close_RankingMenu() {
    OK_RankingMenu = false;
    if (GM->OK_raid) {
        GM->GS = GameState::RaidMenu;
        GM->OK_raid = false;
        GM->OBJ_RaidMene->show();
    } else if (GM->GS == GameState::InfinityResult) {
        get<GameMode_Infinity>().OBJ_InfinityResultMenu->show();
    } else {
        GM->GS = GameState::Lobby;
        showLobbyBeneathRanking(true);
    }
    GM->OBJ_IconGroup->show();
    OBJ_RankingMenu->hide();
    OBJ_selectFlagBtn->hide();
    GM->OBJ_LoadingMenu->hide();
}

void RankingScreens::Go_RankingFlagMenu() {
    Object& tabBar = *GM->OBJ_IconBarMenu;
    // Recorded only on the first opening. A second call would find the parts already hidden, and
    // closing would then restore them as hidden.
    if (!OK_RankingFlagMenu) {
        beneathChooser_.clear();
        for (Object* part : {GM->OBJ_LobbyMenu.get(), &tabBar, tabBar.parent(), GM->OBJ_IconBtn[IconBtn::Back].get()}) {
            beneathChooser_.emplace_back(part, part->activeSelf());
        }
    }
    OK_RankingFlagMenu = true;
    GM->OK_backLock = true;
    OBJ_RankingMenu->hide();
    OBJ_SelectFlagMenu->show();
    OBJ_selectFlagBtn->hide();
    tabBar.parent()->hide();
    GM->OBJ_IconGroup->hide();
    GM->OBJ_LobbyMenu->hide();
}

void RankingScreens::Close_RankingFlagMenu() {
    OK_RankingFlagMenu = false;
    GM->OK_backLock = false;
    // Saved before the ranking reopens below, or Go_RankingMenu would read no choice and come
    // straight back to the chooser.
    Prefs::SetInt("Select_Flag", flagConfirmed);
    Prefs::SetInt("UserFlag", NUM_flag);

    OBJ_SelectFlagMenu->hide();
    // The tab bar and its parent were recorded separately, so each gets its own state back.
    for (const auto& [part, wasShown] : beneathChooser_) part->setActive(wasShown);
    GM->OBJ_IconGroup->show();
    // From the endless menu the chooser just closes, as no ranking was waiting behind it.
    if (GM->GS != GameState::InfinityMenu) Go_RankingMenu(get<LeaderboardManager>().NUM_RankingType);
}

// In the raid menu the score is copied from the label on screen. Otherwise the body shows a sum:
// points for stars plus enemies shot down. The total is the stored NUM_LbScore and is not added up
// here, so it must be up to date for the sum to agree.
void RankingScreens::Go_ScoreInfo() {
    auto& title = OBJ_ScoreInfoMenu->child(ScoreInfoPart::Title).get<Label>();
    auto& body = OBJ_ScoreInfoMenu->child(ScoreInfoPart::Body).get<Label>();
    if (GM->GS == GameState::RaidMenu) {
        title.setText(GM->LocalMng->STR_raid[4]);
        body.setText(highlightedScore(get<RaidMnger>().TXT_raidScore->text()));
    } else {
        title.setText(GM->LocalMng->STR_Ranking[4]);
        body.format("{0} + {1} = {2}", groupedDigits(GM->NUM_stars * SocialMnger::pointsPerStar),
                    groupedDigits(GM->NUM_killEnemiesAchieve), highlightedScore(groupedDigits(NUM_LbScore)));
    }
    OK_ScoreInfo = true;
    OBJ_ScoreInfoMenu->show();
}

void RankingScreens::Close_ScoreInfo() {
    OK_ScoreInfo = false;
    OBJ_ScoreInfoMenu->hide();
}
