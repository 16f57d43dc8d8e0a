// The weekly boss's level screen after a run.

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "frontend/effects.h"
#include "modes/reward_tiles.h"
#include "modes/weekly/weekly_boss.h"
#include "services/social_mnger.h"

void WeeklyBoss::returnToLevel() const {
    GM->GS = GameState::WeeklyBossSelect;
    GM->showShopButtons(false);
    placeRow();
    playEffectAt(*Eff_Replay, OBJ_LevelSelectBtn[LevelDiff]->child(WeeklyLevelPart::Won));
}

void WeeklyBoss::WeeklyBoss_Faild() {
    returnToLevel();
    GM->AS_Unlock->play();
    Load_BossComplete();
    emptyPlaneSlot();
}

// Runs the win in a fixed order: reveal and pay tile by tile, then pay the piece or medals, then
// save completion. It suspends at each wait, so the back button stays locked and the level row
// stays still until the last lines release them.
Routine WeeklyBoss::WeeklyBoss_Result() {
    returnToLevel();
    GM->OK_backLock = true;
    GM->OBJ_IconBtn[IconBtn::Back]->hide();
    GM->AS_respwan->play();
    OBJ_LevelSelectBtn[LevelDiff]->child(WeeklyLevelPart::Won).show();
    Scroll_LevelSelectBtn->setEnabled(false);
    OBJ_ReadyMenu->hide();
    OBJ_CompleteMenu->show();

    std::vector<Icon> row(rewardsOf(BossWeek).begin(), rewardsOf(BossWeek).end());
    row.push_back(RunCoins);
    const float pitch = row.size() > 3 ? 320 : 400;
    // Centres the row on zero: three tiles at pitch 400 stand at -400, 0 and 400, and four at 320
    // stand at -480, -160, 160 and 480.
    float x = -pitch / 2 * static_cast<float>(row.size() - 1);
    for (const Icon icon : row) placeTile(OBJ_Reward[icon]->hide(), std::exchange(x, x + pitch));
    amountOn(*OBJ_Reward[RunCoins]).setNumber(GM->NUM_earnedCoins);
    co_await seconds(0.5F);

    for (std::size_t i = 0; i < row.size(); ++i) {
        Object& tile = OBJ_Reward[row[i]]->show();
        GM->AS_enemyMissileDamage->play();
        if (row[i] != RunCoins) punchTile(tile);
        // Effects go by place in the row while tiles go by icon, so Eff_Reward needs at least as
        // many entries as the longest row.
        playEffectAt(*Eff_Reward[i], tile);
        payAtReveal(row[i]);
        co_await seconds(row[i] == RunCoins ? 1 : 0.13F);
    }

    payInPopup();
    Save_BossComplete();
    Load_BossComplete();
    emptyPlaneSlot();
    co_await seconds(1);

    for (Object* effect : Eff_Reward) effect->hide();
    EffectOff();
    GM->OK_backLock = false;
    GM->OBJ_IconBtn[IconBtn::Back]->show();
    Scroll_LevelSelectBtn->setEnabled(true);
}

// Pays only what can be counted up beside its tile; an icon that falls to the default is left to
// payInPopup.
void WeeklyBoss::payAtReveal(Icon icon) const {
    switch (icon) {
        case Gems: return GM->GemEarnedCounting(Num_RewardGem);
        case PlaneKeys: return GM->addSupplyKeys(CraftKind::Plane, Num_RewardKey);
        case DroneKeys: return GM->addSupplyKeys(CraftKind::Drone, Num_RewardKey);
        // The first boss's coin reward joins the run's coins in a single count, so that boss's
        // total is larger than the number on the tile.
        case RunCoins: return GM->CoinEarnedCounting(GM->NUM_earnedCoins + (BossWeek == 0 ? Num_RewardCoin : 0));
        default: return;
    }
}

void WeeklyBoss::payInPopup() const {
    if (BossWeek == 2) return GM->Get_MedalPopup(Num_RewardMedal);
    if (BossWeek == 1) return GM->Get_DronePiece(randomIndex(craftCount), Num_RewardDrone);
    // An exception caught here lets WeeklyBoss_Result carry on to save the completion and unlock
    // the back button.
    try {
        GM->Get_PlanePiece(randomIndex(craftCount), Num_RewardPlane);
    } catch (const std::exception&) {
        constexpr int rewardFailure = 7;
        GM->social->Event_BugReport(rewardFailure, "예외발생_주간보스보상");
    }
}
