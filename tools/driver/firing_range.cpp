/*
 * Sets up a run with an empty level for waves to be added by hand. The constructor quiets the
 * plane and raises the count of enemies by one, `send` hangs waves below the current level, and
 * `allowClear` takes that one back.
 */
#include "driver/firing_range.h"

#include "core/game_mnger.h"
#include "driver/flight.h"
#include "player/player.h"
#include "scene/levels/level_template.h"
#include "world/waves/enemy_group.h"

namespace driver {

FiringRange::FiringRange(Game& host, int stage, int difficulty) : game(host) {
    fly(game, {.level = stage, .difficulty = difficulty, .levelObject = [](Object&) {}});
    // Well past the two and a half seconds after which the plane can be steered.
    game.wait(5.5F);
    plane().PlayerShotStop();
    // After the ceasefire, so that no new shot follows the ones removed.
    GM->BulletDestroy_Player();
    plane().OK_shield = true;
    // An enemy that never comes.
    ++GM->NUM_allEnemies;
}

Object& FiringRange::send(const std::string& waves) {
    Object& sent =
        instantiate(levelTemplate(parseLevel("Range", "waves = [" + waves + "]")), *GM->OBJ_tempCurrentLevel);
    game.wait(SetActiveEnemyGroup::leadIn);
    return sent;
}

// Undoes the constructor's extra enemy, so it should be called once at most.
void FiringRange::allowClear() { --GM->NUM_allEnemies; }

Player& FiringRange::plane() const { return GM->OBJ_Player->get<Player>(); }

}  // namespace driver
