/*
 * Brings the lobby up in one synchronous pass: Start_Lobby reads saved values into GM, places
 * menus against the screen edges, and switches icons, badges and offers on or off. Its steps share
 * state through GM, so a step that reads a GM field must come after the one that loads it. The
 * pass ends in the first-run sign-in when no coins were ever saved, and otherwise in the all-clear
 * check of the missions.
 */
#include "core/lobby_startup.h"

#include <limits>

#include "core/game_mnger.h"
#include "core/screen_edges.h"
#include "core/stage_table.h"
#include "economy/random_box.h"
#include "economy/shop.h"
#include "frontend/tutorial.h"
#include "platform/clients.h"
#include "services/social_mnger.h"

namespace {

// The group starts 15 units left of its place and swings 30 to the right and back, so its original
// place is the middle of the swing: a group at x = 0 moves between -15 and 15.
void swayForever(Object& group, float delay) {
    group.setLocalPosition(group.localPosition() - Vec3{15, 0, 0});
    tween::localMoveX(group, 30, 1).relative().ease(Ease::InOutQuad).delay(delay).loops(Tween::forever, Loop::Yoyo);
}

}  // namespace

void LobbyStartup::Start_Lobby() {
    swayForever(*GM->OBJ_PlayerGroup, 0);
    swayForever(*GM->OBJ_DroneAllGroupUI, 0.25F);
    // ContinueOffer::Continue puts the camera back to this position when a lost run goes on.
    GM->POS_camera = mainCamera().object().position();
    fitToScreen();
    GM->loadControlOptions();

    GM->loadWallet();
    GM->NUM_keyPlane = Prefs::GetInt("SupplyKey_Plane");
    GM->NUM_keyDrone = Prefs::GetInt("SupplyKey_Drone");
    GM->OBJ_ShopMenu_Gem->child(1).get<ScrollView>().setPosition(1);

    GM->StarCheck();
    GM->showStarTotal();
    GM->NUM_killEnemiesAchieve = Prefs::GetInt("Achieve_KillEnemies");
    GM->social->LbScoreCheck();
    loadEquippedCraft();
    showNewFeatureBadges();

    GM->loadLanguage();
    get<RandomBox>().Start_RandomBox();
    GM->loadSoundOptions();
    GM->BgmCount = randomInt(bgm::Stage1, bgm::Stage3);
    GM->scrollMapToProgress();
    loadOffers();
    Ranking_Crown();
    GM->loadEnergy();
    GM->SupplyPieceCheck();

    constexpr int lastTutoredStage = 11;
    if (Prefs::GetInt(stages::starsKey(lastTutoredStage)) == 0) {
        auto& tutorial = GM->OBJ_MainCanvas->get<Tutorial>();
        tutorial.setEnabled(true);
        tutorial.Tutorial_Start();
        // This return ends Start_Lobby, so a first run skips the mission check below.
        if (!Prefs::HasKey("coin")) return openFirstRunSignIn();
    }
    GM->Mission_AllClearCheck();
}

// moveToEdge takes height and depth from its third argument. Passing the map menu lines the icons
// up with it, while passing the object itself moves it sideways only.
void LobbyStartup::fitToScreen() {
    using enum ScreenEdge;
    const Object& middle = *GM->OBJ_MapMenu;
    moveToEdge(GM->OBJ_LobbyMenu->child(LobbyPart::LeftIcons), Left, middle);
    for (const auto& icon : {GM->OBJ_raidIcon, GM->OBJ_challengeIcon, GM->OBJ_sMissionIcon, GM->OBJ_WeeklyBossIcon}) {
        moveToEdge(*icon, Left, middle);
    }
    moveToEdge(GM->OBJ_LobbyMenu->child(LobbyPart::RightIcons), Right, middle);
    moveToEdge(*GM->OBJ_colletStarUi, Right, middle);
    // The unlimited reach switches off the clamp, so this button goes to the true edge on a screen
    // of any width.
    moveToEdge(*GM->OBJ_supplyShuffleSkipBtn, Right, middle, std::numeric_limits<float>::max());

    GM->OBJ_IconGroup->setPosition(OBJ_UpperUiPos->position());
    GM->OBJ_YoutubeMenu->setPosition(OBJ_UpperUiPos->position());
    GM->OBJ_IconBarMenu->parent()->setPosition(OBJ_BottomUiPos->position());
    GM->OBJ_IconBarSupply->setPosition(OBJ_BottomUiPos->position());

    moveToEdge(*GM->OBJ_GameplayUI_L, Left, *GM->OBJ_GameplayUI_L);
    moveToEdge(*GM->OBJ_GameplayUI_R, Right, *GM->OBJ_GameplayUI_R);
    for (const auto& [wall, edge] : {std::pair{GM->OBJ_WallL, Left}, std::pair{GM->OBJ_WallR, Right}}) {
        const float depth = mainCamera().worldToViewport(wall->position()).z;
        // Centres the wall on the screen at its own depth first, since moveToEdge then keeps that
        // height. With a reach of 7.3, a screen edge at x = 9 leaves the walls at -7.3 and 7.3,
        // and an edge at 5 leaves them at -5 and 5.
        wall->setPosition(mainCamera().viewportToWorld({0.5F, 0.5F, depth}));
        moveToEdge(*wall, edge, *wall, 7.3F);
    }
}

// Both numbers index the rosters directly, so they must name an existing craft; withinSaveLimits
// turns a choice outside the roster into 0. Entry 0 is hidden before the equipped one is shown,
// because in the other order a player who equips craft 0 would see none.
void LobbyStartup::loadEquippedCraft() {
    GM->NUM_currentPlayer = Prefs::GetInt("currentPlayer");
    GM->NUM_currentDrone = Prefs::GetInt("currentDrone");
    GM->OBJ_Player = GM->OBJ_AllPlayer[GM->NUM_currentPlayer];
    GM->OBJ_AllPlayerUI[0]->hide();
    GM->OBJ_AllPlayerUI[GM->NUM_currentPlayer]->show();
    GM->OBJ_DroneUi[0]->hide();
    GM->OBJ_DroneUi[GM->NUM_currentDrone]->show();
    GM->Player_GetLevel();
    GM->Drone_GetLevel();
    GM->AlarmCheck_Upgrade();
}

void LobbyStartup::showNewFeatureBadges() {
    // 1 once the account menu was opened, 2 once the video list was, 3 after both.
    const int seen = Prefs::GetInt("Tutorial");
    // The options badge stands for both menus and goes out only when both were opened. With 1
    // saved, Options and Videos stay lit and Account is dark.
    GM->OBJ_Alarm[Alarm::Options]->setActive(seen < 3);
    GM->OBJ_Alarm[Alarm::Account]->setActive(seen == 0 || seen == 2);
    GM->OBJ_Alarm[Alarm::Videos]->setActive(seen == 0 || seen == 1);
}

void LobbyStartup::loadOffers() {
    GM->Check_HeroPackIcon();
    get<Shop>().OK_CheckedPremium = true;
    GM->Check_PremiumDay();
    GM->OBJ_VIPIcon->setActive(GM->GameVer == GameVersion::VIP && Prefs::GetInt("VipReward") == 0);
    if (Prefs::GetInt("Buy_Limited1") > 0) GM->OBJ_ShopSpecial_pack->hide();
    for (int pack = 1; pack <= 5; ++pack) {
        // Keys count from 1 and labels from 0: a saved "Buy_Gem3" hides the parent of
        // TXT_shopGem[2].
        if (Prefs::GetInt(formatText("Buy_Gem{0}", pack)) > 0) {
            GM->LocalMng->TXT_shopGem[pack - 1]->object().parent()->hide();
        }
    }
}

void LobbyStartup::openFirstRunSignIn() {
    GM->AS_BgmGamePlay->stopPlaying();
    GM->OK_backLock = true;
    GM->OBJ_LoginMenu->show();
    if (platform::device().systemLanguage() == platform::SystemLanguage::Korean) {
        GM->OBJ_LoginMenu->child(loginTermsChild).show();
    }
}

// The best rank is the smallest positive one; zero or less counts as unranked. Ranks of 0, 5, 2
// and 0 give 2 and light OBJ_RankCrown[1] alone. Without any rank, or with a best below third
// place, no crown matches and all are switched off.
void LobbyStartup::Ranking_Crown() {
    int best = std::numeric_limits<int>::max();
    for (const char* key : {"MyRank", "MyRank_raid", "MyRank_infinityBomb", "MyRank_infinityRoket"}) {
        if (const int rank = Prefs::GetInt(key); rank > 0) best = std::min(best, rank);
    }
    for (int crown = 0; crown < std::ssize(OBJ_RankCrown); ++crown) OBJ_RankCrown[crown]->setActive(best == crown + 1);
}
