/*
 * Burns a fuse that reddens the sprite, then fires a ring of bullets and destroys the Enemy beside
 * it. Enemy also calls BombFire directly when wound or spendMine ends it before the fuse does.
 */
#include "world/enemies/enemy_bomb.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "world/enemies/enemy.h"
#include "world/handouts.h"
#include "world/projectiles/kinds.h"

void EnemyBomb::onStart() {
    start<&EnemyBomb::BombDestroyTimer>();
    if (BombType2) start<&EnemyBomb::Bomb2Effect>();
}

Routine EnemyBomb::BombDestroyTimer() {
    constexpr int glowSteps = 20;
    co_await seconds(NUM_DestroyTime);
    for (int step = 1;; ++step) {
        // Red rises by a twentieth each step, reaching 0.5 at step 10. The loop breaks before
        // waiting at full red.
        RD->glow = {static_cast<float>(step) / glowSteps, 0, 0, 1};
        if (step == glowSteps) break;
        co_await seconds(0.1F);
        co_await nextFrame();
    }
    BombFire();
    // Passing 0 denies the player coins and the kill.
    get<Enemy>().EnemyDestroy(0);
}

Routine EnemyBomb::Bomb2Effect() {
    co_await seconds(4);
    OBJ_boosterEff->show();
}

void EnemyBomb::BombFire() {
    const int difficulty = GM->NUM_currentDifficulty;
    if (BombType2 && difficulty < Hard) NUM_BulletType = bullet::Seed;
    const std::array bullets{Num_bullet1, Num_bullet2, Num_bullet3};
    fireRing(NUM_BulletType, bullets.at(std::min<int>(difficulty, Hard)), object().position());
}
