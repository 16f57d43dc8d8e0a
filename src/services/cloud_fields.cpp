/*
 * Builds the ordered list that gives the cloud document its layout. The entries are appended
 * through the helpers of FieldList, and fields() builds the list on its first call and hands out
 * the same one afterwards. An entry's place in the list is its place in the document, so a key
 * inserted, removed or moved shifts those after it, and existing documents would be read into the
 * wrong keys. The entry's type decides how its text is written and parsed.
 */
#include "services/cloud_fields.h"

#include <initializer_list>

namespace cloud {
namespace {

// Collects the entries in the order of the calls, which becomes the order of the document. The
// helpers differ in how they form the keys.
struct FieldList {
    std::vector<Field> fields;

    // The key serves as the attribute name too, so it must be a valid XML name, which cannot start
    // with a digit.
    void add(Type type, std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) fields.push_back({key, key, type});
    }
    // For numbers with gaps: "PlaneStage_" with {4, 8} gives PlaneStage_4 and PlaneStage_8.
    void each(Type type, const std::string& prefix, std::initializer_list<int> numbers) {
        for (const int number : numbers) add(type, {prefix + std::to_string(number)});
    }
    // Both ends are included, so 2 to 8 gives seven entries.
    void run(Type type, const std::string& prefix, int first, int last) {
        for (int number = first; number <= last; ++number) each(type, prefix, {number});
    }
    /// A stage's stars are saved under its bare number, which is no name for an attribute.
    void stars(int first, int last) {
        // Stage 5 gets the attribute Level5 and the key 5.
        for (int stage = first; stage <= last; ++stage) {
            fields.push_back({"Level" + std::to_string(stage), std::to_string(stage), Type::Int});
        }
    }
};

std::vector<Field> listFields() {
    using enum Type;
    FieldList list;
    list.add(String, {"beginnerTime"});
    list.add(Int, {"coin", "gem", "bgm", "sfx", "control", "review"});
    list.add(Float, {"ControlSensitivity"});
    list.add(Int, {"Buy_Limited1", "RemainingTime"});
    list.add(String, {"Attend_Date"});
    list.add(Int, {"AttendNum", "Mission_Kill", "Mission_SupplyKill", "Mission_CoinGet", "Mission_Upgrade",
                   "Mission_UpgradeDrone", "Mission_SupplyOpne", "MissionDone_All", "MissionDone_Attend",
                   "MissionDone_Kill", "MissionDone_SupplyKill", "MissionDone_CoinGet", "MissionDone_Upgrade",
                   "MissionDone_UpgradeDrone", "MissionDone_SupplyOpne"});
    list.run(Int, "ChallengeDone_", 1, 3);
    list.add(Int, {"currentPlayer", "currentDrone"});
    // The unlock runs start at 2, while grades, pieces and levels start at 1. Starting this one at
    // 1 would shift what follows by one place.
    list.run(Int, "playerUnlock", 2, 8);
    list.run(Int, "playerGrade", 1, 8);
    list.run(Int, "playerPiece", 1, 8);
    list.run(Int, "playerLevel", 1, 8);
    list.run(Int, "droneUnlock", 2, 8);
    list.run(Int, "droneGrade", 1, 8);
    list.run(Int, "dronePiece", 1, 8);
    list.run(Int, "droneLevel", 1, 8);
    // Counting from 0, Level1 is at position 93 and Level60 at 152.
    list.stars(1, 60);
    list.add(Int, {"Achieve_KillEnemies", "StarReward", "AttendNum_All"});
    list.add(String, {"Attend_NextDay"});
    list.add(Int, {"Tutorial", "UserFlag"});
    list.run(Int, "playerGradePlus", 1, 8);
    list.add(Int, {"SupplyKey_Plane", "SupplyKey_Drone"});
    // These stages cannot move up next to Level60 without shifting the entries between. Level61 is
    // at position 169.
    list.stars(61, 80);
    list.run(Int, "ChallengePlane_", 1, 3);
    list.run(Int, "ChallengeBuff_", 1, 3);
    list.add(Int,
             {"ChallengeReward_piece", "medal", "MedalShop_planePiece1", "MedalShop_planePiece2",
              "MedalShop_dronePiece1", "MedalShop_dronePiece2", "MedalShop_SoldOut", "Raid_BestScore", "Raid_Score"});
    list.add(Float, {"Raid_BossDamage"});
    list.add(String, {"Raid_Cooltime"});
    list.add(Int, {"Raid_Reward", "Raid_Plane", "Raid_Dron"});
    list.add(Int, {"energy"});
    // These are strings, unlike Int entries such as Mission_Kill that share the prefix.
    list.run(String, "Mission_", 1, 80);
    list.run(Int, "ChallengeStage_", 1, 3);
    list.stars(81, 100);
    list.run(String, "Mission_", 81, 100);
    list.run(Int, "sMissionResult_", 1, 4);
    list.add(Int, {"stone"});
    list.run(Int, "quest_Level", 1, 9);
    list.run(Int, "quest_Complete", 1, 9);
    list.run(Int, "AbilityRank", 1, 4);
    list.add(Int, {"Mission_Random", "Mission_RandomNum", "MissionDone_Random"});
    // A stage listed here has two entries: an Int in this call and a String under
    // PlaneStage_Mission in the next, which repeats the same numbers.
    list.each(Int, "PlaneStage_", {4, 8, 14, 18, 24, 28, 34, 38, 44, 48, 54, 58, 64, 68, 74, 78, 84, 88, 94, 98});
    list.each(String, "PlaneStage_Mission",
              {4, 8, 14, 18, 24, 28, 34, 38, 44, 48, 54, 58, 64, 68, 74, 78, 84, 88, 94, 98});
    list.add(Int, {"weekAttend", "Attend_Continuous"});
    list.add(String, {"Premium_day"});
    list.add(Int, {"Premium_reward", "PlayTime", "TimeReward"});
    // Pieces 1 and 2 are named singly further up, so this run starts at 3. Repeating them would
    // restore the same key twice, and the later position would win.
    list.run(Int, "MedalShop_planePiece", 3, 5);
    list.run(Int, "MedalShop_dronePiece", 3, 5);
    list.add(Int, {"MedalShopCoin_SoldOut"});
    list.stars(101, 120);
    list.run(String, "Mission_", 101, 120);
    list.each(Int, "PlaneStage_", {104, 108, 114, 118});
    list.each(String, "PlaneStage_Mission", {104, 108, 114, 118});
    list.run(Int, "Buy_Gem", 1, 6);
    list.add(Int, {"Premium_Free", "AdWatched_FreeGem", "AdWatched_FreeCoin", "AdWatched_FreeSupplyP",
                   "AdWatched_FreeSupplyD"});
    list.add(String, {"Cooltime_FreeGem", "Cooltime_FreeCoin", "Cooltime_FreeSupplyP", "Cooltime_FreeSupplyD"});
    list.run(Int, "WeeklyClear1_", 1, 4);
    list.run(Int, "WeeklyClear2_", 1, 4);
    list.run(Int, "WeeklyClear3_", 1, 4);
    list.run(Int, "WeeklyBoss_Plane", 1, 3);
    list.add(Int, {"Buff", "Randombox_free", "Tuto_AdCoin", "Tuto_Supply", "TimeReward_P"});
    // Stages ending in 6 have calls of their own, as the lists above, with numbers ending in 4 and
    // 8, must keep their places.
    list.each(Int, "PlaneStage_", {6, 16, 26, 36, 46, 56, 66, 76, 86, 96, 106});
    list.each(String, "PlaneStage_Mission", {6, 16, 26, 36, 46, 56, 66, 76, 86, 96, 106});
    list.add(Int, {"PayUser", "WatchAd", "WatchAd_Reward", "MissionDone_WatchAd"});
    list.stars(121, 140);
    list.run(String, "Mission_", 121, 140);
    list.each(Int, "PlaneStage_", {116, 124, 126, 128, 134});
    list.each(String, "PlaneStage_Mission", {116, 124, 126, 128, 134});
    list.add(Int, {"Custom1_Remaining", "Custom2_Remaining", "Custom3_Remaining"});
    list.add(String, {"heroPackTime"});
    list.add(Int, {"Select_Flag", "Stone1_Remaining", "Stone2_Remaining", "Stone3_Remaining", "FirstBuyReward",
                   "Infinity_Medal", "Infinity_TotalMedal"});
    list.add(String, {"Infinity_ResetDay"});
    list.add(Int, {"InfinityMain_RewardDone",
                   "InfinityBomb_Play",
                   "InfinityBomb_Score",
                   "InfinityBomb_BestScore",
                   "InfinityBomb_TotalScore",
                   "InfinityBomb_RewardDone",
                   "InfinityRoket_Play",
                   "InfinityRoket_Score",
                   "InfinityRoket_BestScore",
                   "InfinityRoket_TotalScore",
                   "InfinityRoket_RewardDone",
                   "GrowthPack",
                   "GrowthPack_Reward",
                   "VipReward",
                   "Timedeal",
                   "PremiumOn",
                   "MissionPoint_Reward",
                   "MedalShop_FirstBuy",
                   "Mission_Attend",
                   "Mission_Roulette",
                   "MissionDone_Roulette",
                   "Mission_SpecialSupply",
                   "MissionDone_SpecialSupply",
                   "Mission_SupplyOpneDrone",
                   "MissionDone_SupplyOpneDrone",
                   "Christmas_AttendReward",
                   "Christmas_Attend",
                   "Christmas_Pack",
                   "EventMission_Point"});
    list.run(Int, "EventMissionDone_", 1, 5);
    list.run(Int, "EventMissionProgress_", 1, 5);
    list.run(Int, "EventMission_Reward", 1, 8);
    // The last entry, at position 634, so new ones go below it. Once the list outgrows the 640
    // that CloudSaveMnger passes to readDocument as the fill-up target, that number must rise with
    // it.
    list.add(Int, {"NewYear_Pack"});
    return list.fields;
}

}  // namespace

const std::vector<Field>& fields() {
    // Callers may keep the reference, since a function-local static lives until the program ends.
    static const std::vector<Field> all = listFields();
    return all;
}

}  // namespace cloud
