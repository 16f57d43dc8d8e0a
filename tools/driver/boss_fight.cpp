/*
 * Brings a game face to face with a single boss by flying a stage whose level text names only that
 * boss, and can then break its armour by damaging the parts directly.
 */
#include "driver/boss_fight.h"

#include "bosses/stage/stage_boss.h"
#include "core/game_mnger.h"
#include "driver/flight.h"
#include "world/enemies/enemy.h"

namespace driver {

std::string stageBossName(int number) { return fmt::format("boss{:02}", number); }

Boss& meetBoss(Game& game, std::string_view name, int stage, int difficulty) {
    fly(game, {.level = stage, .difficulty = difficulty, .levelText = fmt::format("boss = '{}'", name)});
    Boss& boss = *game.step().gm().OBJ_tempCurrentLevel->findBelow<Boss>();
    game.waitUntil([&] { return boss.live(); });
    return boss;
}

void stripArmour(Game& game, Boss& boss) {
    // The condition does the work: each check destroys the parts that are live, then answers false
    // so that the game can bring out the next layer.
    game.waitUntil([&] {
        // Needs a StageBoss; the cast throws for any other kind.
        if (dynamic_cast<StageBoss&>(boss).core->active()) return true;
        // Gathered before the first hit, so the list of children is not being walked while damage
        // is dealt.
        std::vector<Enemy*> parts;
        for (const auto& child : boss.object().children()) parts.push_back(child->findBelow<Enemy>());
        for (Enemy* part : parts) {
            if (part && part->live()) part->OnDamage(part->NUM_enemyHp);
        }
        return false;
    });
}

}  // namespace driver
