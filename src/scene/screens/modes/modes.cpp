#include "core/game_mnger.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/missions/game_mode.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"
#include "scene/features.h"

void scene::buildModes(const Layers& layers, GameMnger& gm) {
    auto& raid = gm.get<RaidMnger>();
    auto& missions = gm.get<GameMode>();
    bare(layers.screens, {&gm.OBJ_ChallengeMenu, &gm.OBJ_ChallengeMapSelect,
                          &gm.get<ChallengeMode>().Eff_challengeClear, &gm.OBJ_SMissionMenu, &gm.OBJ_SMissionSelectMenu,
                          &gm.OBJ_WeeklyBossMenu, &gm.weeklyBoss->OBJ_WeeklyBossSelect, &gm.OBJ_RaidMene});
    bare(layers.screens, {&raid.OBJ_StartMenu, &raid.OBJ_CompleteMenu});
    bareLabels(layers.screens, {&raid.TXT_raidScore});
    bare(layers.screens, {&missions.OBJ_selectMenu, &missions.OBJ_resultMenu});
    bareLabels(layers.screens, {&missions.TXT_sMissionTitle, &missions.TXT_sMissionInfo});
    bareLabels(layers.screens, {&gm.TXT_NeedEnergyChall, &gm.TXT_NeedEnergyRaid});
    bare(layers.popups, {&gm.OBJ_BuffAd, &gm.get<GameMode_Infinity>().OBJ_RewardInfoPopup});
}
