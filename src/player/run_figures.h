#pragma once

#include <array>

/// What the pre-game buff holds, as it is saved under "Buff".
enum HeldBuff { NoBuff, AttackBuff, HitPointBuff, BombBuff };

/// Everything that decides how strong the plane is in one run.
struct RunConditions {
    int plane = 0;
    int drone = 0;
    int planeLevel = 0;
    int droneLevel = 0;
    float baseAttack = 1;
    float baseMissileAttack = 1;
    /// Kept on a difficulty that has no base of its own.
    float baseHitPoints = 25;

    int stage = 1;
    int difficulty = 0;
    int recommendedDroneLevel = 0;
    int lastClearedStage = 0;
    bool beginner = false;

    bool testFlight = false;
    bool challenge = false;
    bool specialMission = false;
    bool raid = false;
    bool endless = false;
    bool weeklyBoss = false;
    int weeklyBossLevel = 0;
    /// The craft that today's challenge or raid favours: for attack, for hit points, for missiles.
    std::array<int, 3> favoured{-1, -1, -1};

    float hangarAttackPercent = 0;
    float hangarMissilePercent = 0;
    float hangarHitPointPercent = 0;
    int attackRank = 0;
    int missileRank = 0;
    int hitPointRank = 0;
    bool premium = false;
    int buff = NoBuff;

    /// Only the modes that start from the buff pop-up use a held buff.
    bool takesBuff() const { return challenge || specialMission || weeklyBoss || raid || endless; }
};

/// A combat value, with the sum of the bonuses that the play screen advertises for it.
struct BoostedValue {
    float value = 0;
    int bonusPercent = 0;

    void boost(int percent) {
        value += value * static_cast<float>(percent) * 0.01F;
        bonusPercent += percent;
    }
};

/// The combat numbers of one run.
struct RunFigures {
    int planeLevel = 0;
    int stageLevel = 0;
    float baseHitPoints = 0;
    BoostedValue attack;
    BoostedValue missileAttack;
    BoostedValue hitPoints;
};

RunFigures workOutRun(const RunConditions& run);

/// The fraction by which a rank of the gun or missile ability shortens that weapon's interval.
float intervalCut(int rank);

/// The attack of the last two planes' special weapons as a multiple of their gun's; 0 for the others.
float extraAttackFactor(int plane);
