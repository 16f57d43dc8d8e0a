/*
 * Computes attack, missile attack and hit points from RunConditions alone, without reading or
 * changing game state. workOutRun settles the stage and plane levels first, then passes one
 * RunFigures through steps that work on the values left by the step before: levels, under-level
 * penalty, early help, mode bonuses, abilities and buff. The order counts, because the penalty has
 * a floor and a test flight overwrites what came earlier. Boosts multiply the value but add up in
 * bonusPercent, so the advertised sum can be lower than the real gain.
 */
#include "player/run_figures.h"

#include <algorithm>

#include "player/planes.h"

namespace {

constexpr float leastAttack = 0.1F;
constexpr float leastHitPoints = 10;

int weeklyBossLevelCap(int level, int bossLevel) {
    // At boss level 30 a plane below 20 keeps its level, 20 to 29 are lifted to 30, and anything
    // above 40 is held at 40.
    if (bossLevel == 30) return level >= 20 ? std::clamp(level, 30, 40) : level;
    if (bossLevel > 120) return level;
    // The margin over the boss widens with its level: boss 60 allows 70, boss 70 allows 85 and
    // boss 100 allows 120.
    return std::min(level, bossLevel + (bossLevel > 90 ? 20 : bossLevel > 60 ? 15 : 10));
}

/// A plane may be only so far ahead of its stage, and the first stages lift a weak one.
int levelInPlay(const RunConditions& run, int stageLevel) {
    // Brought into range before any cap, so a saved level of 0 counts as 6.
    const int level = std::clamp(run.planeLevel, 6, 150);
    if (run.specialMission) return std::min(level, run.stage + run.difficulty + 20);
    if (run.weeklyBoss) return weeklyBossLevelCap(level, run.weeklyBossLevel);

    // Integer division makes the lead grow every ten stages: stage 25 gives 7 + 3 * 2 = 13, and so
    // a cap of 39 at difficulty 1. From stage 80 the lead stays at 30.
    const int lead = std::min(7 + 3 * (run.stage / 10), 30);
    const int cap = run.stage + lead + run.difficulty;
    if (level > cap) return cap;
    if (run.stage > 25) return level;
    // Stage 10 at difficulty 1 with no drone shortfall has stage level 12, so a plane of level 6
    // plays as 10. Stages 16 to 25 lift to 13 instead.
    return std::max(level, run.stage <= 15 ? stageLevel - 2 : 13);
}

float attackAtLevel(const RunConditions& run, float level, float stageLevel) {
    const float base = run.baseAttack;
    if (run.raid) return base + base * 0.07F * level;
    if (run.challenge || level <= stageLevel) return base + base * 0.2F * level;
    // Levels beyond the stage count half: base 10 at level 12 against stage level 10 gives 10 + 20
    // + 2 = 32, where the full rate would give 34.
    return base + base * 0.2F * stageLevel + base * 0.1F * (level - stageLevel);
}

float missileAttackAtLevel(const RunConditions& run) {
    const float base = run.baseMissileAttack;
    const float earned = std::max(base, base * static_cast<float>(run.droneLevel) / 4.2F);
    // The cap comes last and can go below base: stage 1 at difficulty 0 allows 1.2 * 1 / 4.2,
    // about 0.29 of it.
    return std::min(earned, 1.2F * base * static_cast<float>(run.stage + run.difficulty) / 4.2F);
}

float baseHitPointsOf(const RunConditions& run) {
    if (run.challenge || run.specialMission) return 30;
    constexpr std::array byDifficulty{25.F, 22.5F, 20.F};
    // The range test protects the array index; other difficulties fall back on the plane's own
    // base.
    return run.difficulty >= 0 && run.difficulty < 3 ? byDifficulty[run.difficulty] : run.baseHitPoints;
}

void applyLevels(const RunConditions& run, RunFigures& figures) {
    const auto level = static_cast<float>(figures.planeLevel);
    const auto raised = [](float value, float percent) { return value + value * percent * 0.01F; };
    figures.attack.value =
        raised(attackAtLevel(run, level, static_cast<float>(figures.stageLevel)), run.hangarAttackPercent);
    figures.missileAttack.value = raised(missileAttackAtLevel(run), run.hangarMissilePercent);
    // At level 20 the base is tripled, or in a raid multiplied by 1.4, before the hangar's
    // percentage.
    figures.hitPoints.value =
        raised(figures.baseHitPoints * (1 + (run.raid ? 0.02F : 0.1F) * level), run.hangarHitPointPercent);
    if (run.beginner) figures.hitPoints.value *= 2;
}

void weakenIfUnderLevel(const RunConditions& run, RunFigures& figures) {
    const auto weaken = [&](BoostedValue& stat, int level, float perLevel, float least) {
        if (level >= figures.stageLevel) return;
        const auto behind = static_cast<float>(figures.stageLevel - level);
        // Three levels behind at 0.1 each cost 30%. From ten behind the difference would be zero
        // or negative, so the floor takes over.
        stat.value = std::max(stat.value - perLevel * stat.value * behind, least);
    };
    const float perLevel = run.challenge ? 0.05F : 0.1F;
    weaken(figures.attack, figures.planeLevel, perLevel, leastAttack);
    weaken(figures.hitPoints, figures.planeLevel, perLevel, leastHitPoints);
    weaken(figures.missileAttack, run.droneLevel, 0.01F, leastAttack);
}

/// Unadvertised help in the first four chapters, fading out over the third and fourth.
void easeEarlyCampaign(const RunConditions& run, RunFigures& figures) {
    if (run.lastClearedStage > 40 || run.testFlight || run.takesBuff()) return;
    // The last cleared stage picks the phase, but while fading the amount follows the stage being
    // flown: stage 31 has 10 left, for 15% more attack and 10% more hit points.
    const bool fading = run.lastClearedStage > 20;
    const auto stagesLeft = static_cast<float>(41 - run.stage);
    figures.attack.value += figures.attack.value * (fading ? 0.015F * stagesLeft : 0.3F);
    figures.hitPoints.value += figures.hitPoints.value * (fading ? 0.01F * stagesLeft : 0.2F);
}

void applyModeBonuses(const RunConditions& run, RunFigures& figures) {
    const auto& [forAttack, forHitPoints, forMissiles] = run.favoured;
    if (run.testFlight) {
        // Replaces the levelled values, so plane level, hangar and penalty no longer count; the
        // abilities applied afterwards still do.
        figures.attack.value = run.baseAttack * 1.5F;
        figures.missileAttack.value = run.baseMissileAttack * 1.5F;
        figures.hitPoints.value = 100;
    } else if (run.challenge || run.raid) {
        const int planeBonus = run.challenge ? 30 : 50;
        // The drone counts in whichever place it is listed. In a challenge, a favoured drone with
        // the plane favoured for missiles gives 50 + 30 = 80 in one boost. A plane listed twice
        // gets only its first bonus.
        int missileBonus = std::ranges::count(run.favoured, run.drone) > 0 ? 50 : 0;
        if (run.plane == forAttack) {
            figures.attack.boost(planeBonus);
        } else if (run.plane == forHitPoints) {
            figures.hitPoints.boost(planeBonus);
        } else if (run.plane == forMissiles) {
            missileBonus += planeBonus;
        }
        figures.missileAttack.boost(missileBonus);
    }
}

void applyAbilities(const RunConditions& run, RunFigures& figures) {
    const auto rankBonus = [](int rank) { return rank >= 5 ? 10 : rank >= 1 ? 5 : 0; };
    const auto modeBonus = [&](int rank) {
        // Each mode has its own rank threshold, and meeting more than one still gives 10.
        return (run.challenge && rank >= 2) || (run.specialMission && rank >= 4) || (run.raid && rank >= 6) ? 10 : 0;
    };
    figures.attack.boost(rankBonus(run.attackRank));
    // A second boost compounds: rank 5 in a challenge gives 1.1 * 1.1 = 1.21 times the attack,
    // while the icon shows 20.
    figures.attack.boost(modeBonus(run.attackRank));
    figures.missileAttack.boost(rankBonus(run.missileRank));
    figures.missileAttack.boost(modeBonus(run.missileRank));
    // From rank 8 the 20 replaces the usual 10 instead of adding to it.
    figures.hitPoints.boost(run.hitPointRank >= 8 ? 20 : rankBonus(run.hitPointRank));
    if (run.premium) figures.hitPoints.boost(20);
    figures.hitPoints.boost(modeBonus(run.hitPointRank));
}

}  // namespace

RunFigures workOutRun(const RunConditions& run) {
    RunFigures figures;
    // Each drone level short of the recommendation, up to ten, raises the stage level by one; a
    // drone ahead of it changes nothing. Stage 12 at difficulty 1 with a drone 4 short gives 12 +
    // 2 + 4 = 18.
    const int droneBehind = std::clamp(run.recommendedDroneLevel - run.droneLevel, 0, 10);
    figures.stageLevel = run.stage + 2 * run.difficulty + droneBehind;
    figures.planeLevel = levelInPlay(run, figures.stageLevel);
    figures.baseHitPoints = baseHitPointsOf(run);

    applyLevels(run, figures);
    // Weekly bosses and endless runs skip the under-level penalty. The factor 1.5 bypasses boost,
    // so no icon advertises it.
    if (run.weeklyBoss) {
        figures.hitPoints.value *= 1.5F;
    } else if (!run.endless) {
        weakenIfUnderLevel(run, figures);
    }
    easeEarlyCampaign(run, figures);
    applyModeBonuses(run, figures);
    applyAbilities(run, figures);
    if (run.takesBuff() && run.buff == AttackBuff) figures.attack.boost(30);
    if (run.takesBuff() && run.buff == HitPointBuff) figures.hitPoints.boost(30);
    return figures;
}

float intervalCut(int rank) { return rank >= 8 ? 0.2F : rank == 7 ? 0.1F : rank >= 3 ? 0.05F : 0; }

float extraAttackFactor(int plane) {
    return plane == planes::Phoenix ? 8 * 0.2F : plane == planes::Zenith ? 4 * 0.1F : 0;
}
