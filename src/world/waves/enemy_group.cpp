/*
 * Prepares a group of enemies, adds it to the stage's totals and starts it at its time.
 * GroupSetting readies the movers and counts their bodies at once, long before they appear, so the
 * stage cannot be cleared while a group is still to come. An ordinary group then simply starts. A
 * boss group polls until the boss is the last one standing, raises the warning and starts its
 * first mover.
 */
#include "world/waves/enemy_group.h"

#include "core/game_mnger.h"
#include "world/enemies/enemy.h"
#include "world/enemies/enemy_move.h"

namespace {

bool onlyTheBossIsLeft() {
    // The boss is in the total too, hence the minus one: with 12 counted, it waits for 11.
    return GM->NUM_allEnemies - 1 == GM->NUM_destroyEnemies && GM->playing() && GM->NUM_sawEnemies <= 0;
}

void showPlayPanels(bool shown) {
    for (Object* panel : {GM->OBJ_GameplayUI_L.get(), GM->OBJ_GameplayUI_R.get(), GM->OBJ_GameplayUI_Item.get()})
        panel->setActive(shown);
}

}  // namespace

void SetActiveEnemyGroup::GroupSetting() {
    // This changes the field itself, so a second call would add the lead-in again.
    StartTime += leadIn;
    Enemy_Instantiate();
    if (OK_boss) {
        callAfter<&SetActiveEnemyGroup::BossON>(StartTime);
    } else {
        callAfter<&SetActiveEnemyGroup::ObjectOn>(StartTime);
    }
    for (const Ref<Object>& mover : enemies) {
        // A mover without a child adds nothing to the totals.
        if (mover->childCount() > 0) count(mover->child(0));
    }
}

void SetActiveEnemyGroup::Enemy_Instantiate() {
    for (const Ref<Object>& mover : enemies) mover->get<EnemyMove>().EnemyActive();
}

void SetActiveEnemyGroup::count(Object& body) const {
    Enemy* enemy = body.find<Enemy>();
    // A body without an Enemy is taken for a saw, which carries no coins.
    if (!enemy) {
        ++GM->NUM_sawEnemies;
        return;
    }
    ++GM->NUM_allEnemies;
    const int ownCoins = enemy->NUM_dropCoin + enemy->NUM_dropCoin2;
    if (!enemy->OK_itemDrop) {
        GM->NUM_GetCoinsMission += ownCoins + (OK_boss ? enemy->NUM_bossDropCoin : 0);
    } else if (!enemy->OK_PowItemDrop) {
        // The draw is kept on the enemy, and the coin total follows from it: 25 or less adds the
        // enemy's own coins, 26 or more adds 5. An enemy that drops a Pow item adds none.
        enemy->NUM_dropItem = randomInt(1, 99);
        GM->NUM_GetCoinsMission += enemy->NUM_dropItem <= 25 ? ownCoins : 5;
    }
}

void SetActiveEnemyGroup::ObjectOn() {
    // The timed call can arrive after the run has ended.
    if (GM->GS == GameState::Gameover) return;
    for (const Ref<Object>& mover : enemies) mover->get<EnemyMove>().EnemyStart();
}

void SetActiveEnemyGroup::BossON() {
    if (GM->GS != GameState::Gameover) start<&SetActiveEnemyGroup::BossStart>();
}

Routine SetActiveEnemyGroup::BossStart() {
    while (!onlyTheBossIsLeft()) {
        co_await seconds(0.1F);
        co_await nextFrame();
    }
    // The warning runs beside this routine and is not waited for. Outside raids and weekly bosses
    // the boss starts after 3 + 2 = 5 seconds, about when the banner, up since the first second,
    // folds away.
    if (!GM->OK_raid) start<&SetActiveEnemyGroup::Boss_Warning>();
    co_await seconds(3);
    if (!GM->OK_raid && !GM->OK_weeklyBoss) {
        GM->BgmPlay(bgm::Boss, 0.8F, 10);
        co_await seconds(2);
    }
    enemies.at(0)->get<EnemyMove>().EnemyStart();
}

Routine SetActiveEnemyGroup::Boss_Warning() {
    constexpr Vec3 folded{1, 0, 1};
    Object& banner = *GM->OBJ_BossWarning;
    banner.setLocalScale(folded);
    tween::scale(banner, 1.F, 0.2F);
    showPlayPanels(false);
    if (!GM->OK_weeklyBoss) co_await seconds(1);

    GM->SfxPlay(sfx::Warning, 0.4F);
    banner.show();
    co_await seconds(4);
    tween::scale(banner, folded, 0.1F);
    // This outlasts the fold of 0.1 seconds, so the banner is flat before it is hidden.
    co_await seconds(0.2F);
    banner.hide();
    showPlayPanels(true);
    co_await seconds(1);
    // The lock goes last, a second after the panels return. A raid skips this routine, so its lock
    // is not released here.
    GM->OK_backLock = false;
}
