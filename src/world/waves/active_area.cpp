/*
 * Reacts to what crosses the border of the play area and finds out when a stage is over. Enemies
 * and saws that leave are destroyed together with their parent and entered in the totals on GM,
 * and each such exit ends in the clear check. Enemies are counted up toward a total, saws down
 * toward zero.
 */
#include "world/waves/active_area.h"

#include "core/game_mnger.h"
#include "modes/missions/game_mode.h"
#include "world/enemies/enemy.h"
#include "world/enemies/enemy_saw.h"
#include "world/layers.h"

namespace {

void enemyLeft(Enemy& enemy) {
    // Edestroyed is set right below, before the parent goes, so one enemy cannot be counted twice.
    if (enemy.OK_areaFree || enemy.OK_weapon || enemy.Edestroyed || enemy.OK_areaDealy) return;
    enemy.Edestroyed = true;
    enemy.object().parent()->destroy();
    ++GM->NUM_destroyEnemies;
    if (GM->NUM_gameMode == MissionKind::NoEscape) {
        if (auto& mission = GM->get<GameMode>(); mission.NUM_escape <= 4) mission.Mode4_escapeCheck();
    }
    ActiveArea::StageClearCheck();
}

void sawLeft(EnemySaw_Hit& saw) {
    // A saw may leave and come back: an exit at y -11 is ignored, one at -12.5 counts.
    if (saw.OK_destroyed || saw.object().position().y > ActiveArea::sawExitY) return;
    saw.OK_destroyed = true;
    saw.object().parent()->destroy();
    --GM->NUM_sawEnemies;
    ActiveArea::StageClearCheck();
}

}  // namespace

void ActiveArea::AreaEnter(Collider& other) {
    if (other.layer() == layers::Enemy) other.get<Enemy>().OK_shield = false;
}

void ActiveArea::AreaExit(Collider& other) {
    if (other.layer() == layers::Enemy || other.layer() == layers::Submerged) {
        enemyLeft(other.get<Enemy>());
    } else if (other.layer() == layers::Saw) {
        sawLeft(other.get<EnemySaw_Hit>());
    } else {
        other.object().hide();
    }
}

void ActiveArea::StageClearCheck() {
    // The state test keeps a late exit from clearing a stage that is already clear.
    if (GM->NUM_destroyEnemies >= GM->NUM_allEnemies && GM->NUM_sawEnemies <= 0 && GM->GS != GameState::StageClear)
        GM->StageClear();
}
