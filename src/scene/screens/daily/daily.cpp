#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/daily_reward.h"
#include "daily/quest_manager.h"
#include "daily/star_reward.h"
#include "scene/features.h"

void scene::buildDaily(const Layers& layers, GameMnger& gm) {
    bare(layers.screens, {&gm.OBJ_DailyMissionMenu, &gm.OBJ_Go_QuestMenu, &gm.OBJ_StarRewardPopup,
                          &gm.OBJ_Alarm[Alarm::QuestPage], &gm.OBJ_Alarm[Alarm::TimeReward]});
    bare(layers.popups,
         {&gm.OBJ_DailyRewardMenu, &gm.OBJ_WeekAttendPopup, &gm.OBJ_TimeRewardPopup, &gm.DM->OBJ_AdRewardInfoPopup});
    bare(layers.screens, {&gm.OBJ_WeekAttendIcon}, 2);
    bareLabels(layers.screens, {&gm.get<DailyReward>().TXT_RestTimer, &gm.get<QuestManager>().TXT_stone});
    gm.get<StarReward>().scrollRect = gm.OBJ_StarRewardPopup->add<ScrollView>(gm.OBJ_StarRewardPopup->add("Bare"));
}
