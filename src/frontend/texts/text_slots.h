/*
 * Creates the storage for the catalogue's texts and labels and gives each slot list two ways in: a
 * member for code and a name for data. The member initialisers call helpers that put a list of the
 * stated size into one of two maps and bind the member to that entry. Writing through a member and
 * looking up its name therefore reach the same slot. The counts are fixed here, and code that
 * fills or reads by number relies on them, so changing a count means checking those indices too.
 */
#pragma once

#include <map>

#include "engine/engine.h"

/// The slots of the text catalogue. Rules read the STR_ texts when they build a line and never write them. The TXT_
/// slots are labels of the screens, which the catalogue writes itself. Every slot is also known by its name, which
/// is how content/texts/built_in.csv addresses it.
class TextSlots {
public:
    using Texts = std::vector<std::string>;
    using Labels = Refs<Label>;

protected:
    // Both maps must stay declared above the members below: members are initialised in declaration
    // order, and their initialisers insert here. A std::map keeps its entries in place as others
    // are added, so the bound references stay valid.
    std::map<std::string, Texts, std::less<>> textsByName_;
    std::map<std::string, Labels, std::less<>> labelsByName_;

private:
    // Gives the list its empty slots and returns the map's own entry, not a copy. A name used
    // twice would reset the first list and leave two members sharing one.
    Texts& texts(const char* name, int count) { return textsByName_[name] = Texts(count); }
    Labels& labels(const char* name, int count) { return labelsByName_[name] = Labels(count); }
    // A single text is a list of one, so it can be found by name like the others. The reference
    // points at the element itself: assign to the element, because replacing or resizing its list
    // would leave the reference dangling.
    std::string& text(const char* name) { return texts(name, 1).front(); }
    Ref<Label>& label(const char* name) { return labels(name, 1).front(); }

public:
    Texts& STR_main = texts("STR_main", 3);
    Texts& STR_shop = texts("STR_shop", 10);
    Texts& STR_FreeShopReward = texts("STR_FreeShopReward", 2);
    Texts& STR_medalShop = texts("STR_medalShop", 3);
    Texts& STR_energy = texts("STR_energy", 3);
    Texts& STR_upgrade = texts("STR_upgrade", 15);
    // The hangar fill makes one STR_skillDrone line for each name here, so a larger count needs
    // more slots there too.
    Texts& STR_playerName = texts("STR_playerName", 8);
    // Needs a slot for each of the seven grades the hangar fill writes by index, as does the plus
    // list.
    Texts& STR_playerGrade = texts("STR_playerGrade", 7);
    Texts& STR_playerGradePlus = texts("STR_playerGradePlus", 7);
    Texts& STR_droneName = texts("STR_droneName", 8);
    Texts& STR_skill = texts("STR_skill", 14);
    // Seven skills and then eight lines, one for each plane name: 7 + 8 = 15.
    Texts& STR_skillDrone = texts("STR_skillDrone", 15);
    Texts& STR_challenge = texts("STR_challenge", 8);
    Texts& STR_challengeMission = texts("STR_challengeMission", 10);
    Texts& STR_sMission = texts("STR_sMission", 7);
    Texts& STR_sMissionName = texts("STR_sMissionName", 4);
    Texts& STR_sMissionInfo = texts("STR_sMissionInfo", 4);
    Texts& STR_weeklyBoss = texts("STR_weeklyBoss", 2);
    Texts& STR_weekly = texts("STR_weekly", 7);
    Texts& STR_infinity = texts("STR_infinity", 4);
    Texts& STR_Quest = texts("STR_Quest", 6);
    Texts& STR_secretQuestList = texts("STR_secretQuestList", 7);
    // Runs parallel to STR_secretQuestList. The fill loops over the size of that list, so this one
    // must not be shorter.
    Texts& STR_secretQuestClear = texts("STR_secretQuestClear", 7);
    // One text shared with the daily missions plus the seven rows 231 to 237.
    Texts& STR_QuestList = texts("STR_QuestList", 8);
    Texts& STR_Ability = texts("STR_Ability", 3);
    // Indexed by rank from 0 to 7, like the other three rank lists.
    Texts& STR_AbilityRank1 = texts("STR_AbilityRank1", 8);
    Texts& STR_AbilityRank2 = texts("STR_AbilityRank2", 8);
    Texts& STR_AbilityRank3 = texts("STR_AbilityRank3", 8);
    Texts& STR_AbilityRank4 = texts("STR_AbilityRank4", 8);
    Texts& STR_dailyMission = texts("STR_dailyMission", 5);
    Texts& STR_dailyRandomMission = texts("STR_dailyRandomMission", 5);
    Texts& STR_dailyMissionList = texts("STR_dailyMissionList", 10);
    Texts& STR_ResetTime = texts("STR_ResetTime", 5);
    Texts& STR_option = texts("STR_option", 2);
    Texts& STR_Ranking = texts("STR_Ranking", 5);
    Texts& STR_randomBox = texts("STR_randomBox", 2);
    Texts& STR_gameMenu = texts("STR_gameMenu", 11);
    Texts& STR_destroyTitle = texts("STR_destroyTitle", 3);
    Texts& STR_raid = texts("STR_raid", 6);
    // The spelling is also the lookup name, so the member and the string have to be changed
    // together, along with any data that uses it.
    Texts& SRT_etc = texts("SRT_etc", 10);

    std::string& STR_ShopCustom = text("STR_ShopCustom");
    std::string& STR_bonusMission1_1 = text("STR_bonusMission1_1");
    std::string& STR_bonusMission1_2 = text("STR_bonusMission1_2");
    std::string& STR_bonusMission2_1 = text("STR_bonusMission2_1");
    std::string& STR_bonusMission2_2 = text("STR_bonusMission2_2");
    std::string& STR_bonusMission3_1 = text("STR_bonusMission3_1");
    std::string& STR_bonusMission3_2 = text("STR_bonusMission3_2");
    std::string& STR_secretQuestLock = text("STR_secretQuestLock");
    std::string& STR_premium = text("STR_premium");
    std::string& STR_timeReward = text("STR_timeReward");
    std::string& STR_toastMessage = text("STR_toastMessage");
    std::string& STR_rewardLevelMessage = text("STR_rewardLevelMessage");
    std::string& STR_Roulette = text("STR_Roulette");
    std::string& STR_ShopGrowthPack = text("STR_ShopGrowthPack");
    std::string& STR_EventMissionTitle = text("STR_EventMissionTitle");
    std::string& STR_ChristmasPack = text("STR_ChristmasPack");
    std::string& STR_NewyearPack = text("STR_NewyearPack");

    Labels& TXT_shop = labels("TXT_shop", 23);
    Labels& TXT_shopGem = labels("TXT_shopGem", 6);
    Labels& TXT_shopSupply = labels("TXT_shopSupply", 6);
    Labels& TXT_FreeShopReward = labels("TXT_FreeShopReward", 10);
    Labels& TXT_ShopCustom = labels("TXT_ShopCustom", 5);
    Labels& TXT_ShopStonePack = labels("TXT_ShopStonePack", 4);
    Labels& TXT_FirstBuyReward = labels("TXT_FirstBuyReward", 4);
    Labels& TXT_medalShop = labels("TXT_medalShop", 7);
    Labels& TXT_upgrade = labels("TXT_upgrade", 18);
    Labels& TXT_challenge = labels("TXT_challenge", 20);
    Labels& TXT_sMission = labels("TXT_sMission", 19);
    Labels& TXT_weeklyBoss = labels("TXT_weeklyBoss", 14);
    Labels& TXT_infinity = labels("TXT_infinity", 9);
    Labels& TXT_Quest = labels("TXT_Quest", 2);
    Labels& TXT_Ability = labels("TXT_Ability", 7);
    Labels& TXT_dailyReward = labels("TXT_dailyReward", 2);
    // Filled with one wording throughout, as is the claim list, so these counts can change without
    // touching the fill.
    Labels& TXT_dailyMissionGoBtn = labels("TXT_dailyMissionGoBtn", 10);
    Labels& TXT_dailyMissionClaimBtn = labels("TXT_dailyMissionClaimBtn", 10);
    Labels& TXT_dailyMissionList = labels("TXT_dailyMissionList", 10);
    Labels& TXT_rewardStar = labels("TXT_rewardStar", 2);
    Labels& TXT_option = labels("TXT_option", 23);
    Labels& TXT_Ranking = labels("TXT_Ranking", 5);
    Labels& TXT_exit = labels("TXT_exit", 2);
    Labels& TXT_rivew5Star = labels("TXT_rivew5Star", 2);
    Labels& TXT_randomBox = labels("TXT_randomBox", 7);
    Labels& TXT_gameMenu = labels("TXT_gameMenu", 12);
    Labels& TXT_raid = labels("TXT_raid", 15);
    Labels& TXT_weekAttend = labels("TXT_weekAttend", 3);
    Labels& TXT_premium = labels("TXT_premium", 19);
    Labels& TXT_timeReward = labels("TXT_timeReward", 9);
    Labels& TXT_coinAdPopup = labels("TXT_coinAdPopup", 2);
    Labels& TXT_buff = labels("TXT_buff", 4);
    Labels& TXT_banner = labels("TXT_banner", 2);
    Labels& TXT_watchAd = labels("TXT_watchAd", 6);
    Labels& TXT_ShopGrowthPack = labels("TXT_ShopGrowthPack", 4);
    // Has to hold at least GrowthPack::milestoneCount labels, since the shop fill writes one for
    // each milestone.
    Labels& TXT_ShopGrowthPackList = labels("TXT_ShopGrowthPackList", 12);
    Labels& TXT_ShopGrowthPackReward = labels("TXT_ShopGrowthPackReward", 12);
    Labels& TXT_ShopTimeDeal = labels("TXT_ShopTimeDeal", 3);
    Labels& TXT_EventMission = labels("TXT_EventMission", 2);
    Labels& TXT_EventMissionList = labels("TXT_EventMissionList", 5);

    // A reference to the handle in the map, so a label attached under this name is the one seen
    // here.
    Ref<Label>& TXT_dailyMission = label("TXT_dailyMission");
    Ref<Label>& TXT_CloseMenuMassage = label("TXT_CloseMenuMassage");
    // Has no TXT_ prefix but is stored among the labels like the rest.
    Ref<Label>& CloudSave_Vip = label("CloudSave_Vip");
};
