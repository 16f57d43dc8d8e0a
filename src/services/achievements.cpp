/*
 * Reports achievements to the platform's game services, judged from saved preferences and the game
 * manager's counters. Every report goes through SetAchievement, which does nothing while the
 * player is signed out. CheckAchievement goes over stages, tutorial and craft again, so progress
 * made while signed out can still be reported later.
 */
#include "core/game_mnger.h"
#include "core/stage_table.h"
#include "services/handlers.h"
#include "services/social_mnger.h"

#include <span>

namespace {

void reportOwnedCraft(SocialMnger& social, const std::string& unlockKey, std::span<const char* const> achievements) {
    // The saved keys start at 2, so the list must follow the key order: its third entry reads the
    // key ending in 4.
    int number = 2;
    for (const char* achievement : achievements) {
        if (Prefs::GetInt(unlockKey + std::to_string(number++)) > 0) social.SetAchievement(achievement);
    }
}

}  // namespace

void SocialMnger::SetAchievement(const std::string& Achieve_Id) {
    if (!platform::gameServices().signedIn()) return;
    platform::gameServices().reportProgress(Achieve_Id, 100.0, logOutcome(Achieve_Id));
}

void SocialMnger::CheckAchievement() {
    constexpr int lastStageReportedAgain = 120;
    for (int stage = 10; stage <= lastStageReportedAgain; stage += 10) {
        // Stage 10 maps to index 0 and stage 120 to 11, so the list needs at least twelve entries.
        if (Prefs::GetInt(stages::starsKey(stage)) > 0) SetAchievement(GameServiceIds::stageClears[stage / 10 - 1]);
    }
    if (GM->NUM_lastClearLevel > 0) SetAchievement_Tutorial();
    SetAchievement_plane();
    SetAchievement_drone();
}

void SocialMnger::SetAchievement_Tutorial() { SetAchievement(GameServiceIds::achievement_tutorial); }

void SocialMnger::SetAchievement_plane() { reportOwnedCraft(*this, "playerUnlock", GameServiceIds::planesOwned); }

void SocialMnger::SetAchievement_drone() { reportOwnedCraft(*this, "droneUnlock", GameServiceIds::dronesOwned); }

void SocialMnger::SetAchievement_enemyKill() {
    const auto reportIfReached = [this](const GameServiceIds::KillRank& rank) {
        const bool reached = GM->NUM_killEnemiesAchieve >= rank.kills;
        if (reached) SetAchievement(rank.achievement);
        return reached;
    };
    const std::span ranks = GameServiceIds::killRanks;
    // Goes from the highest rank down and stops at the first one reached, so ranks must be in
    // ascending order. The first rank is left to the line after the loop, which reports it
    // alongside any higher one.
    for (std::size_t rank = ranks.size() - 1; rank > 0; --rank) {
        if (reportIfReached(ranks[rank])) break;
    }
    reportIfReached(ranks.front());
}
