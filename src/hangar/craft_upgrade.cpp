/*
 * Runs the hangar's purchases for planes and drones alike: buying a craft with gems, raising its
 * level with coins and evolving it with pieces and gems. Each shared routine first tests what the
 * player has and turns back if it falls short, then lets the craft change and save itself, and
 * updates missions or alarms afterwards. The methods at the end pick the entry to work on.
 */
#include "hangar/craft_upgrade.h"

#include "core/game_mnger.h"
#include "daily/quest_manager.h"
#include "frontend/vibration.h"
#include "hangar/hangar_texts.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"

namespace {

void shakeLevelNotice() {
    Object& notice = GM->LocalMng->TXT_upgrade[UpgradeLabel::LevelNotice]->object();
    // Restarting from a fixed place keeps repeated presses from shifting the notice.
    tween::kill(notice);
    notice.setLocalPosition({0, -770, 0});
    tween::shake(notice, 1, 10);
}

}  // namespace

void CraftUpgrade::buy(CraftEntry& craft) {
    if (GM->NUM_gem < craft.buyGems) return GM->reportShortage(Shortage::Gems);

    GM->AS_respwan->play();
    GM->OBJ_UnlockEff->reshow();
    // Granted before it is chosen, so that choose() shows the owned panel and does not run its own
    // unlocking.
    craft.grant();
    craft.choose();
    GM->GemSpend(craft.buyGems);
    craft.reportAchievement();
    GM->get<QuestManager>().Check_QuestAlarm();
}

void CraftUpgrade::levelUp(CraftEntry& craft, Mission countsTowards) {
    const Fleet kind = craft.fleet();
    // The level of craft 0 decides for the whole fleet: while it is below 3, level-ups of any
    // craft are free.
    if (kind.levels[0] >= firstPaidLevel) {
        if (craft.levelPrice < planeLevelPrice(0)) return;  // not priced yet
        if (GM->NUM_coin < craft.levelPrice) return GM->reportShortageWithHint(Shortage::Coins);
        // Paid before raiseLevel(), which replaces levelPrice with the next one.
        GM->CoinSpend(craft.levelPrice);
    }
    GM->AS_respwan->play();
    kind.card.levelUpEffect->reshow();
    craft.raiseLevel();
    GM->countMission(countsTowards, 1);
    Vibration::CreateOneShot(10, 50);
}

bool CraftUpgrade::evolve(CraftEntry& craft) {
    if (craft.atFinalGrade()) {
        GM->AS_cancel->play();
        return false;
    }
    if (craft.pieces() < craft.evolvePieces) {
        GM->Go_SupplyShopPopup();
        return false;
    }
    // Kept aside because evolve() moves the craft to its next step, whose price may differ.
    const int price = craft.evolveGems;
    if (GM->NUM_gem < price) {
        GM->reportShortageWithHint(Shortage::Gems);
        return false;
    }
    if (craft.level < craft.maxLevel) {
        shakeLevelNotice();
        GM->AS_cancel->play();
        return false;
    }

    GM->OK_backLock = true;  // until the ceremony is over
    craft.evolve();
    GM->Go_EvolveMenu();
    GM->GemSpend(price);
    GM->OK_stageClear = false;
    GM->AlarmCheck_Upgrade();
    GM->get<QuestManager>().Check_QuestAlarm();
    return true;
}

void PlayerUpgrade::BuyPlayer() { buy(GM->planeEntry(GM->NUM_tempUiPlayer)); }

void PlayerUpgrade::Upgrade_Player() { levelUp(GM->planeEntry(GM->NUM_tempUiPlayer), Mission::Upgrade); }

bool PlayerUpgrade::Evolve_Player() {
    // A standard exception is reported and answered with false, as a refusal is.
    try {
        return evolve(GM->planeEntry(Num_CurrentPlane));
    } catch (const std::exception&) {
        GM->reportEvolveFailure();
        return false;
    }
}

void PlayerDroneUpgrade::BuyDrone() { buy(GM->droneEntry(GM->NUM_tempUiDrone)); }

void PlayerDroneUpgrade::Upgrade_Drone() { levelUp(GM->droneEntry(GM->NUM_tempUiDrone), Mission::UpgradeDrone); }

bool PlayerDroneUpgrade::Evolve_Drone() { return evolve(GM->droneEntry(GM->NUM_tempUiDrone)); }
