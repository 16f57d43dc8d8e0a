/*
 * Brings the player into the shop and switches between its gem, supply and medal pages.
 * showShopPage leaves one page active, and that active page is also the memory of where the player
 * was, which Go_Shop reads on the next visit. The ways in from a pop-up clear what lies beneath,
 * then pass through enterShopFrom to Go_Shop. The game state tells which screen to clear, so it
 * has to be read before Go_Shop changes it to ShopMenu.
 */
#include "economy/shop_screens.h"

#include "core/game_mnger.h"
#include "economy/growth_pack.h"
#include "economy/medal_shop.h"
#include "economy/random_box.h"
#include "economy/shop.h"
#include "frontend/drop_in.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/weekly/weekly_boss.h"

namespace {

ScrollView& listOf(const Object& page) { return page.child(ShopScreens::shopList).get<ScrollView>(); }

void leaveWithEnergyShop(Object& screen) {
    screen.hide();
    GM->Close_EnergyShop();
}

/// A mode's screen also drops what its back button would, or that would still hold in the next run.
void closeScreenUnderPopup() {
    using enum GameState;
    // Relies on the state still naming the screen under the pop-up, so it has to run before
    // Go_Shop.
    switch (GM->GS) {
        case MapSelectMenu: leaveWithEnergyShop(*GM->OBJ_MapSelectMenu); break;
        case RaidMenu: GM->OBJ_RaidMene->hide(); break;
        case WeekAttend: GM->Close_WeekAttend(); break;
        case TimeReward: GM->Close_TimeReward(); break;
        case ChallengeMenu: GM->Close_SpecialMission(); break;
        case ChallengeMapselect:
            GM->OBJ_ChallengeMapSelect->hide();
            GM->get<ChallengeMode>().Reset_plane();
            break;
        case SpecialMission:
            leaveWithEnergyShop(*GM->OBJ_SMissionMenu);
            GM->OBJ_IconBtn[IconBtn::MedalShop]->hide();
            break;
        case SpecialMissionSelect: leaveWithEnergyShop(*GM->OBJ_SMissionSelectMenu); break;
        case WeeklyBoss: GM->Close_WeeklyBoss(); break;
        case WeeklyBossSelect:
            GM->weeklyBoss->OBJ_WeeklyBossSelect->hide();
            GM->weeklyBoss->emptyPlaneSlot();
            break;
        case InfinityMenu: GM->get<GameMode_Infinity>().OBJ_InfinityMenu->hide(); break;
        case InfinityResult:
            GM->get<GameMode_Infinity>().OBJ_InfinityResultMenu->hide();
            GM->NUM_infinityMode = 0;
            break;
        default: GM->Close_EvolveInfoMenu(); GM->Close_SupplyShuffle();
    }
}

void leaveModeMenu(Object& menu, GameState medalShopState) {
    // The state records which mode's menu was left, so that the back button can return to it.
    GM->GS = medalShopState;
    menu.hide();
    GM->OBJ_IconBtn[IconBtn::MedalShop]->hide();
    GM->OBJ_IconBarMenu->hide();
    GM->OBJ_IconBtn[IconBtn::Back]->show();
}

bool anyAbilityLearned() {
    int ranks = 0;
    // Adds up the saved ranks of all lines, so a single rank in one line is enough to bring the
    // stone packages into the shop.
    for (int line = 1; line <= abilityLines; ++line) ranks += Prefs::GetInt(formatText("AbilityRank{0}", line));
    return ranks > 0;
}

}  // namespace

void ShopScreens::Go_Shop() {
    get<RandomBox>().OBJ_MainShopAlarm->parent()->hide();
    // Picks the page before the shop itself opens. An active supply page matches neither branch
    // and is refreshed further down. With no page active, the gem page is the fallback.
    if (OBJ_MedalShopMenu->activeSelf()) {
        Go_MedalShop();
    } else if (!OBJ_ShopMenu_Supply->activeSelf()) {
        Go_ShopGem();
    }
    // With the shop already open, choosing the page was all there was to do. The rest is the work
    // of entering from another screen.
    if (GM->GS == GameState::ShopMenu) return;

    GM->Go_Lobby2();
    GM->GS = GameState::ShopMenu;
    GM->showLobby(false);
    get<Shop>().OBJ_StonePackageShopMenu->setActive(anyAbilityLearned());
    OBJ_ShopMenu->show();
    GM->layOutTabs(IconBtn::Shop, GM->LocalMng->STR_main[2]);
    // Runs the supply page's own refresh of prices, pieces and key counters, which the choice of
    // page above left out.
    if (OBJ_ShopMenu_Supply->activeSelf()) Go_ShopSupply();
    // The medal page's countdown ended at once above, when the shop was not open yet.
    if (OBJ_MedalShopMenu->activeSelf()) get<MedalShop>().restart<&MedalShop::MedalTimer>();
}

void ShopScreens::enterShopFrom(Object& popup) {
    GM->OK_shopPopup = false;
    GM->OK_fromMapSelect = false;
    Go_Shop();
    popup.hide();
    // Has to follow Go_Shop, which can pass through Go_MedalShop and leaveModeMenu. That path
    // shows the back button and hides the icon bar, the reverse of what is wanted here.
    GM->OBJ_IconBtn[IconBtn::Back]->hide();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
    GM->OBJ_IconBarMenu->show();
}

void ShopScreens::Go_ShopFromPopup() {
    if (get<RandomBox>().busy()) return;  // collecting some other reward brings the buttons back in mid-spin
    // The currency bar leads here too, and it stays in reach above some pop-ups.
    GM->OK_shopPopup = false;
    GM->closePopups();
    closeScreenUnderPopup();
    enterShopFrom(*GM->OBJ_ShopMenuPopup);
    // Go_Shop may have opened another page, the one shown last, but this way in is meant for the
    // gem page.
    Go_ShopGem();
    for (Object* screen : {GM->OBJ_ChallengeMapSelect, GM->OBJ_RamdomBox, GM->OBJ_StarRewardPopup}) screen->hide();
    listOf(*OBJ_ShopMenu_Gem).setPosition(0);
    // Does nothing once the deal has been offered, so later visits by this way do not bring it up
    // again.
    get<Shop>().Start_TimeDeal();
}

void ShopScreens::Go_SupplyShopFromPopup() {
    // Worked out first, because enterShopFrom replaces the state with ShopMenu. From the daily
    // missions the list takes the 0.25 position even if the drone flag is set.
    const bool forDrones = GM->OK_dronMenu && GM->GS != GameState::DailyMissionMenu;
    listOf(*OBJ_ShopMenu_Supply).setPosition(forDrones ? 0 : 0.25F);
    GM->Close_EvolveInfoMenu();
    enterShopFrom(*GM->OBJ_SupplyShopMenuPopup);
    Go_ShopSupply();
}

void ShopScreens::showShopPage(const Object& page) const {
    // Pages are compared by address, so the argument must be one of these three objects. Anything
    // else would hide them all.
    for (Object* each : {OBJ_ShopMenu_Gem, OBJ_ShopMenu_Supply, OBJ_MedalShopMenu}) each->setActive(each == &page);
    const bool supplies = OBJ_ShopMenu_Supply->activeSelf();
    GM->showShopButtons(supplies);

    // The open page's own tab wears no badge.
    const auto& gifts = get<RandomBox>();
    // These switch the badges' parents and not the badges, so whether a badge itself is lit stays
    // as it was.
    gifts.OBJ_ShopAlarm->parent()->setActive(supplies);
    gifts.OBJ_SupplyAlarm->parent()->setActive(OBJ_ShopMenu_Gem->activeSelf());
    for (const Object* badge : {gifts.OBJ_ShopAlarm_medal, gifts.OBJ_SupplyAlarm_medal})
        badge->parent()->setActive(OBJ_MedalShopMenu->activeSelf());
}

void ShopScreens::Go_ShopSupply() {
    showShopPage(*OBJ_ShopMenu_Supply);
    GM->SupplyNeedGemCheck();
    GM->SupplyPieceCheck();
    for (const CraftKind kind : craftKinds) GM->showKeyCounter(kind);
}

void ShopScreens::Go_MedalShop() {
    switch (GM->GS) {
        case GameState::WeeklyBoss: leaveModeMenu(*GM->OBJ_WeeklyBossMenu, GameState::MedalShop_Weekly); break;
        case GameState::ChallengeMenu: leaveModeMenu(*GM->OBJ_ChallengeMenu, GameState::MedalShop); break;
        case GameState::SpecialMission: leaveModeMenu(*GM->OBJ_SMissionMenu, GameState::MedalShop_sMission); break;
        // Within the shop there is no mode menu to leave, and the state stays as it is.
        default: break;
    }
    // Needed when coming straight from a mode's menu, since Go_Shop has not run and the shop may
    // still be hidden.
    OBJ_ShopMenu->show();
    showShopPage(*OBJ_MedalShopMenu);
    GM->moveMedalCounterTo(*OBJ_MedalShopMenu);
    GM->TXT_medal->object().parent()->setLocalPosition({-607, 970, 0});

    auto& medalShop = get<MedalShop>();
    medalShop.Check_MedalNeed();
    medalShop.Check_CoinNeed();
    medalShop.restart<&MedalShop::MedalTimer>();
    GM->OBJ_Alarm[Alarm::MedalShop]->hide();
}

void ShopScreens::Go_MedalShopDailyMission() {
    // Called first so that the state is already ShopMenu. Go_MedalShop then leaves no mode menu
    // and sets no state to return to. The second call is still needed, as Go_Shop may have opened
    // a different page.
    Go_Shop();
    Go_MedalShop();
    const bool offered = Prefs::GetInt("MedalShop_FirstBuy") == 0;
    get<MedalShop>().OBJ_FirstBuyMedalBtn->setActive(offered);
    if (!offered) return;
    // The list stands still until the gift has been taken.
    listOf(*OBJ_MedalShopMenu).setPosition(1);
    listOf(*OBJ_MedalShopMenu).setEnabled(false);
}

void ShopScreens::Go_ShopGrowthPack() {
    // Shop::onStart looks at this flag and does not open a running time deal while it is set.
    GM->OK_ShopGrowthPackPopup = true;
    GM->AS_click->play();
    get<GrowthPack>().Go_GrowthPack();
    dropIn(*get<GrowthPack>().OBJ_GrowthPackMenu, 70, -100);
}
