// What the packs and the single craft hand over once they are paid for.

#include "core/game_mnger.h"
#include "daily/quest_manager.h"
#include "economy/pack_offers.h"
#include "economy/prices.h"
#include "hangar/player_select.h"
#include "services/social_mnger.h"

namespace {

// The wait between handing over a pack's craft and paying its gems and coins.
constexpr float purseDelay = 0.5F;

/// Saves the craft as paid for and reloads its entry.
void unlockQuietly(CraftKind kind, int craft) {
    constexpr int paidFor = 2;
    CraftEntry& entry = craftEntry(kind, craft);
    Prefs::SetInt(entry.key("Unlock"), paidFor);
    // Must follow the save, or the entry would be reloaded without the new unlock.
    entry.load();
}

void unlockPairQuietly(int craft) {
    for (const CraftKind kind : craftKinds) unlockQuietly(kind, craft);
}

// Unlocking comes first so that the craft is already owned when it is chosen. A drone is done
// after DroneEquip; a plane also needs its level shown in the lobby.
void unlockAndEquip(CraftKind kind, int craft) {
    unlockQuietly(kind, craft);
    CraftEntry& entry = craftEntry(kind, craft);
    entry.choose();
    entry.refreshButton();
    if (kind == CraftKind::Drone) return GM->DroneEquip();
    GM->PlayerEquip();
    GM->planeEntry(craft).showLevelInLobby();
}

/// The loading panel stays up until the purse is paid.
void handOverPair(int craft) {
    GM->OBJ_LoadingMenu->show();
    for (const CraftKind kind : craftKinds) unlockAndEquip(kind, craft);
}

void reportCraftAchievements() {
    GM->social->SetAchievement_plane();
    GM->social->SetAchievement_drone();
}

}  // namespace

void PackOffers::buyHeroPack(int craft) {
    // The full handover needs both the cleared first stage and the open hero menu. Otherwise the
    // pair is only unlocked: nothing is equipped and no purse is paid. Buy_HeroPackGive counts
    // heroes from one, hence the + 1.
    firstStageCleared() && GM->OK_ShopHeroMenu ? Buy_HeroPackGive(craft + 1) : unlockPairQuietly(craft);
}

void PackOffers::Buy_HeroPackGive(int Num_hero) {
    const int craft = Num_hero - 1;
    // An owned pair ends here, so a repeated grant pays no second purse.
    if (pairOwned(craft)) return Check_HeroPackIcon();
    handOverPair(craft);
    GM->creditAfter(purseDelay,
                    [this, craft] { Buy_HeroPackDelay(craft == heroCraft ? *OBJ_ShopHeroMenu : *OBJ_ShopHeroMenu2); });
    reportCraftAchievements();
}

void PackOffers::Buy_HeroPackDelay(Object& card) {
    payPurse(card, heroPurse);
    reportSale(Sale::HeroPack);
}

void PackOffers::Buy_BeginnerPack() {
    // The quiet path is taken only if the first stage is not cleared and the menu is closed as
    // well; either one alone leads to the full handover.
    if (!firstStageCleared() && !GM->OK_ShopHeroMenu) return unlockPairQuietly(beginnerCraft);
    if (pairOwned(beginnerCraft)) return;
    handOverPair(beginnerCraft);
    GM->creditAfter(purseDelay, [this] { Buy_BeginnerPack2(); });
}

void PackOffers::Buy_BeginnerPack2() {
    payPurse(*OBJ_ShopBegiMenu, beginnerPurse);
    reportCraftAchievements();
    reportSale(Sale::BeginnerPack);
}

// The common end of the hero and beginner packs. It takes down the loading panel that handOverPair
// raised, and pays the purse with withPackBonus applied.
void PackOffers::payPurse(Object& card, Purse purse) {
    card.hide();
    GM->OBJ_LoadingMenu->hide();
    const auto [gems, coins] = withPackBonus(purse);
    GM->Get_RewardPopup(gems, coins);
    get<QuestManager>().Check_QuestAlarm();
    Check_HeroPackIcon();
    GM->Close_ShopHero();
}

void PackOffers::Buy_HeroPackS() {
    if (pairOwned(heroCraft)) return;
    // Before the first stage is cleared this pack gives its craft without the gems and coins.
    if (firstStageCleared()) {
        GM->OBJ_LoadingMenu->show();  // or a test flight could start before the purse is paid
        GM->creditAfter(purseDelay, [this] { Buy_HeroPackSDelay(); });
    }
    OBJ_ShopHeroMenu->hide();
    OBJ_ShopHeroMenu2->hide();

    // Four entries are raised and unlocked: plane and drone of both hero craft.
    for (const int craft : {hero2Craft, heroCraft}) {
        for (const CraftKind kind : craftKinds) {
            const CraftEntry& entry = craftEntry(kind, craft);
            // The larger grade wins, so a craft already above heroSGrade is not lowered. It is
            // saved before unlockQuietly reloads the entry.
            Prefs::SetInt(entry.key("Grade"), std::max(entry.grade, heroSGrade));
            unlockQuietly(kind, craft);
        }
    }
    get<QuestManager>().Check_QuestAlarm();
    Check_HeroPackIcon();
    reportCraftAchievements();
}

void PackOffers::Buy_HeroPackSDelay() {
    GM->OBJ_LoadingMenu->hide();
    // Paid as it stands, without the withPackBonus step that payPurse applies.
    GM->Get_RewardPopup(heroSPurse.gems, heroSPurse.coins);
    Stop_HeroPackTime();
    GM->Close_ShopHero();
}

void PackOffers::buyCraft(CraftKind kind, int craft) {
    // Before the first stage is cleared the craft is unlocked without being equipped or unveiled.
    if (!firstStageCleared()) return unlockQuietly(kind, craft);
    if (craftEntry(kind, craft).owned()) return;
    GM->OBJ_LoadingMenu->show();  // at once: the craft must not be equipped in the middle of a test flight
    GM->creditAfter(1.1F, [this, kind, craft] { unveilCraft(kind, craft); });
}

void PackOffers::unveilCraft(CraftKind kind, int craft) {
    GM->OBJ_LoadingMenu->hide();
    // Equipping waits until the delay is over and the panel is down, so the craft, sound and
    // effect appear together.
    unlockAndEquip(kind, craft);
    GM->AS_Unlock->play();
    Object& effect =
        instantiate(Eff_UnlockNewPlane, kind == CraftKind::Plane ? *GM->OBJ_PlayerGroup : *GM->OBJ_DroneAllGroupUI);
    // The effect is placed at the current plane for drones too; only its parent differs by kind.
    effect.setPosition(GM->OBJ_AllPlayerUI[GM->NUM_currentPlayer]->position());
    Check_HeroPackIcon();
    craftEntry(kind, craft).reportAchievement();
}

// The connection is tested before the purchase starts. What has been paid for is always granted.
void PackOffers::Buy_Limited1() {
    // Gives the purse and the premium days at once, with no delay and no ownership test, so each
    // purchase of this consumable pays in full.
    GM->Get_RewardPopup(limitedPurse.gems, limitedPurse.coins);
    GM->Buy_Premium(limitedPremiumDays);
    GM->OBJ_ShopSpecial_pack->hide();
    Prefs::SetInt("Buy_Limited1", 1);
    reportSale(Sale::LimitedPack);
}
