/*
 * Fights the stage bosses in a running game, some with the autopilot and some with damage dealt by
 * hand. A boss begins armoured, opens its core when the armour is gone, catches fire near half its
 * hit points and sinks in slow motion before the stage counts as cleared. spar() brings a boss to
 * rest for tests that control the damage themselves, and expectOneClear() checks the end that most
 * fights share.
 */
#include "bosses/stage/enemy_boss01_level1.h"
#include "bosses/stage/enemy_boss06.h"
#include "bosses/stage/spawner_boss.h"
#include "driver/boss_fight.h"
#include "services/game_service_ids.h"
#include "support/journey.h"
#include "world/enemies/enemy.h"
#include "world/guns/enemy_fire.h"

namespace {

using driver::meetBoss;
using driver::stageBossName;
using driver::stripArmour;

class BossJourney : public Journey {
protected:
    BossJourney() { game.pilot.invulnerable = true; }

    /// A boss at rest that the plane's own shots do not hurt.
    template <class Kind = StageBoss>
    Kind& spar(const std::string& name, int stage, int difficulty = 0, float settle = 4) {
        Boss& boss = meetBoss(game, name, stage, difficulty);
        gm().NUM_playerAtk = gm().NUM_playerAtkMissile = 0;
        game.wait(settle);
        return dynamic_cast<Kind&>(boss);
    }

    // A kill that was counted twice would show in the two counters, and slow motion must be over
    // by then.
    void expectOneClear() {
        game.waitUntil([&] { return gm().GS == GameState::StageClear; });
        EXPECT_EQ(gm().NUM_destroyEnemies, 1);
        EXPECT_EQ(gm().NUM_PlayerDestroyEnemies, 1);
        EXPECT_EQ(timeScale(), 1);
    }
};

class EveryBossJourney : public BossJourney, public testing::WithParamInterface<int> {};
class EveryBossFightJourney : public BossJourney, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(EveryBossFightJourney, TheAutopilotStripsOpensEnragesAndKillsIt) {
    const auto [number, difficulty] = GetParam();
    // Bosses count from 1 and the list from 0.
    const std::string achievement = GameServiceIds::stageClears[number - 1];
    auto& boss = dynamic_cast<StageBoss&>(meetBoss(game, stageBossName(number), 10 * number, difficulty));
    const Enemy& body = boss.get<Enemy>();
    game.phone.gameServices.signIn(platform::SignInMode::Interactive, [](bool) {});
    game.pilot.engaged = true;

    game.wait(4);
    EXPECT_TRUE(body.OK_shield);
    EXPECT_FALSE(body.hpSlider->object().active());

    game.waitUntil([&] { return boss.core->active(); }, 90);
    EXPECT_FALSE(body.OK_shield);
    EXPECT_TRUE(body.hpSlider->object().active());
    // The autopilot goes on firing as the core opens, so the bar may already have lost a little.
    EXPECT_GT(body.hpSlider->share(), 0.8F);

    game.waitUntil([&] { return boss.fires->active(); }, 90);
    // Bosses above number 10 catch fire earlier, at 0.50 to 0.60 of their hit points, the others
    // at 0.40 to 0.50.
    EXPECT_NEAR(body.hpSlider->share(), number > 10 ? 0.55F : 0.45F, 0.05F);

    // Slow motion marks the sinking. Neither the clear nor the achievement may come before it is
    // over.
    game.waitUntil([] { return timeScale() == 0.6F; }, 90);
    EXPECT_FALSE(gm().OK_stageClear);
    EXPECT_FALSE(game.phone.gameServices.isUnlocked(achievement));

    expectOneClear();
    EXPECT_FALSE(boss.object().active());
    EXPECT_TRUE(game.phone.gameServices.isUnlocked(achievement));
}

// Fourteen bosses at three difficulties make 42 fights.
INSTANTIATE_TEST_SUITE_P(Bosses, EveryBossFightJourney, testing::Combine(testing::Range(1, 15), testing::Range(0, 3)));

TEST_P(EveryBossJourney, EmptiedUnderItsArmourItStillDiesAndClearsTheStage) {
    const int number = GetParam();
    // Number 0 stands for the first level's own boss, which is met at stage 1 because 10 * 0 is
    // raised to 1.
    StageBoss& boss = spar(number == 0 ? "boss01_level1" : stageBossName(number), std::max(1, 10 * number));
    // The armour is still on, so the hit points run out before the core has ever opened.
    boss.get<Enemy>().takeDamage(boss.hpSlider->maxValue());
    expectOneClear();
}

INSTANTIATE_TEST_SUITE_P(Bosses, EveryBossJourney, testing::Range(0, 15));

TEST_F(BossJourney, TheFirstBossCapsDamageOnceOpenAndIsBeatenAtHalf) {
    auto& boss = spar<EnemyBoss01_level1>("boss01_level1", 1, 1);
    gm().NUM_playerAtk = 2;
    gm().NUM_playerAtkMissile = 5;
    stripArmour(game, boss);
    EXPECT_EQ(gm().NUM_playerAtk, 2);
    // Once the boss is open, an attack above 3 is cut to 3, while the 2 stays as it was.
    EXPECT_EQ(gm().NUM_playerAtkMissile, 3);

    // Half is enough to beat this boss; the short wait lets it notice.
    boss.hpSlider->setValue(boss.hpSlider->maxValue() / 2);
    game.wait(0.2F);
    EXPECT_TRUE(gm().OK_stageClear);
    // A skill that finishes the sinking wreck is no second kill, and the guns of Normal do not come out of it.
    boss.get<Enemy>().takeDamage(boss.hpSlider->maxValue());
    game.wait(2.5F);
    EXPECT_FALSE(boss.OBJ_weapon[EnemyBoss01_level1::LeftHardGun]->activeSelf());
    expectOneClear();
}

TEST_F(BossJourney, Boss06SweepsThereAndBackWithOneShotFewerOnTheWayBack) {
    auto& boss = spar<EnemyBoss06>("boss06", 60, 0, 0);
    auto& gun = boss.OBJ_weapon[EnemyBoss06::FirstFan]->get<EnemyFire>();
    gun.NUM_bullet = 7;

    // The gun starts at rest at 180. Only changes are recorded, so a complete sweep is 1 + 8 + 6 =
    // 15 headings.
    std::vector<long> headings{180};
    game.waitUntil([&] {
        const long heading = std::lround(eulerAngles(gun.POS_firePosition->rotation()).z);
        if (heading != headings.back()) headings.push_back(heading);
        return headings.size() == 15;
    });
    EXPECT_THAT(headings,
                testing::ElementsAre(180, 120, 137, 154, 171, 188, 205, 222, 240, 220, 200, 180, 160, 140, 120));
}

TEST_F(BossJourney, Boss13CallsEscortsOnItsTimetableUntilItOpens) {
    auto& boss = spar<SpawnerBoss>("boss13", 130, 2, 0);
    const double setUp = gameTime() + 0.1;
    std::vector<double> times;
    // Takes the place of the real escort, so that each call leaves a time and no enemy.
    boss.OBJ_Enemy = [&times, setUp](Object&) { times.push_back(gameTime() - setUp); };

    // Long enough for six calls. They come in pairs 1.25 s apart, a pair each 3.5 s, so a seventh
    // would be due at 15.5 s; the wait after opening runs past that and must add none.
    game.wait(13.8F);
    stripArmour(game, boss);
    game.wait(5);
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.15), {5., 6.25, 8.5, 9.75, 12., 13.25}));
}

}  // namespace
