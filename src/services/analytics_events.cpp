/*
 * Turns moments of the game into analytics events. Each Event_ method gathers its parameters and
 * passes them to sendEvent, with helpers that read the game manager and saved preferences at the
 * time of the call, so an event must be raised before that state moves on. Several helpers return
 * something empty to mean that there is nothing to report, and their callers then send no event.
 * Event names, parameter names and texts are sent as written, so a changed spelling arrives as a
 * different event or value.
 */
#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "economy/random_box.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/missions/game_mode.h"
#include "platform/clients.h"
#include "services/admob_ad_manager.h"
#include "services/social_mnger.h"

#include <fmt/format.h>
#include <initializer_list>

namespace {

using platform::Analytics;
using EventParameters = std::vector<platform::AnalyticsEvent::Parameter>;

void sendEvent(std::string name, EventParameters parameters) {
    platform::analytics().logEvent({std::move(name), std::move(parameters)});
}

/// The empty text for a position outside the list.
std::string textAt(int position, std::initializer_list<const char*> texts) {
    // The signed size lets a negative position fail the test properly. Callers pass enum values
    // and counters, so the order of each list is part of its meaning.
    return position >= 0 && position < std::ssize(texts) ? std::data(texts)[position] : "";
}

std::string numbered(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

// Any one special mode is enough to rule the campaign out.
bool playingCampaign() {
    return !(GM->OK_testPlay || GM->OK_challengeMode || GM->OK_raid || GM->NUM_gameMode > 0 || GM->OK_weeklyBoss);
}

std::string levelName() {
    const int difficulty = GM->NUM_currentDifficulty;
    // A difficulty other than Normal or Hard gets the plain prefix. Level 12 on Hard becomes
    // Stage(hard)_12.
    const char* prefix = difficulty == Normal ? "Stage(normal)_" : difficulty == Hard ? "Stage(hard)_" : "Stage_";
    return numbered(prefix, GM->NUM_currentLevel);
}

/// Empty for a run whose start and completion are not reported.
std::string levelParameter() {
    // The difficulty selects the parameter's name, not its value. The result is also empty for a
    // difficulty outside 0 to 2.
    if (!playingCampaign()) return {};
    return textAt(GM->NUM_currentDifficulty, {Analytics::parameterLevelName, "level_name_normal", "level_name_hard"});
}

// Uses the last level cleared, not the one being played, as a measure of the player's progress.
std::string progressStage() { return numbered("Stage_", GM->NUM_lastClearLevel); }

std::string attendanceBucket() {
    // A missing key counts as the first day. Values from 1 to 5 get their own bucket, so 4 gives
    // Day4 and 6 gives Day5More.
    const int days = Prefs::HasKey("AttendNum_All") ? Prefs::GetInt("AttendNum_All") : 1;
    return days >= 1 && days <= 5 ? numbered("Day", days) : "Day5More";
}

std::string planeLevelBucket() {
    const int stage = GM->NUM_currentLevel;
    // The saved keys count planes from 1, the game manager from 0.
    const int level = Prefs::GetInt(numbered("playerLevel", GM->NUM_currentPlayer + 1));
    // The plane is low when its level is below stage plus difficulty. At stage 10 and difficulty
    // 1, level 10 is low and level 11 is not. Stages up to 5 are never low. The low text carries
    // the stage number, the high one does not.
    const bool low = stage >= 6 && level < stage + GM->NUM_currentDifficulty;
    return low ? numbered("전투기레벨낮음_", stage) : "전투기레벨높음";
}

/// What describes a watched advert of that kind; nothing for a kind that is not reported.
EventParameters describeAdvert(int kind, const Object& managers) {
    const auto named = [](std::string name) { return platform::AnalyticsEvent::Parameter{"AdName", std::move(name)}; };
    const std::string stage = numbered("Stage_", GM->NUM_currentLevel);
    switch (kind) {
        case AdKind::Roulette:
            // The name depends on whether the random box still has time remaining, so this has to
            // be read before that timer is changed.
            return {named(managers.get<RandomBox>().NUM_RemainingTime != 0 ? "Reward_RandomBox" : "Reward_RandomBox5")};
        case AdKind::ResultCoinPopup: return {named("Reward_CoinX2Popup"), {"CoinX2_LevelName", stage}};
        case AdKind::Energy: return {named("Reward_Energy")};
        case AdKind::ChallengeReplay:
            // The stored difficulty counts from 0 and the reported one from 1; the special mission
            // below does the same.
            return {named("Reward_ChallengeReplay"),
                    {"ChallengeReplay_Difficulty",
                     numbered("Challenge_", managers.get<ChallengeMode>().NUM_tempDiifcult + 1)}};
        case AdKind::SpecialMissionReplay:
            return {named("Reward_SpecialMissionReplay"),
                    {"SpecialMission_Difficulty",
                     numbered("SpecialMission_", managers.get<GameMode>().NUM_currentSMission + 1)}};
        case AdKind::FreeGems: return {named("Reward_ShopFreeGem")};
        case AdKind::FreeCoins: return {named("Reward_ShopFreeCoin")};
        case AdKind::FreePlaneSupply: return {named("Reward_FreeSupplyPlane")};
        case AdKind::FreeDroneSupply: return {named("Reward_FreeSupplyDrone")};
        case AdKind::WeeklyBossReplay: return {named("Reward_WeeklyBossReplay")};
        // NUM_BuffAd counts from 1, so 1 gives Buff_ATK.
        case AdKind::Buff: return {named(textAt(GM->NUM_BuffAd - 1, {"Buff_ATK", "Buff_HP", "Buff_Bomb"}))};
        case AdKind::ResultCoinButton: return {named("Reward_CoinX2"), {"CoinX2_LevelName", stage}};
        // AdKind::Continue ends up here; Event_Continue has its own text for continuing by advert.
        default: return {};
    }
}

std::string advertFailureText(int kind) {
    // The texts follow the order of AdKind, so a new kind needs its text at the same position.
    // Kind 3 gives 광고로드실패_에너지, and a kind outside the list gives an empty text.
    const std::string feature =
        textAt(kind, {"랜덤박스", "이어하기", "코인두배팝업", "에너지", "챌린지", "특별임무", "상점보석", "상점코인",
                      "상점전투기조각", "상점드론조각", "요일보스재도전", "버프", "코인두배"});
    return feature.empty() ? feature : "광고로드실패_" + feature;
}

}  // namespace

// The level name is sent twice, once under the parameter for the difficulty and once under the
// attendance bucket. The bucket is a parameter name here, so a third-day player on level 7 sends
// Day3 with that level as its value.
void SocialMnger::Event_LevelStart() {
    const std::string parameter = levelParameter();
    if (parameter.empty()) return;
    sendEvent("Game_Start", {{parameter, levelName()},
                             {Analytics::parameterCharacter, numbered("Plane_", GM->NUM_currentPlayer + 1)},
                             {"Drone", numbered("Drone_", GM->NUM_currentDrone + 1)},
                             {attendanceBucket(), levelName()},
                             {"전투기레벨", planeLevelBucket()}});
}

void SocialMnger::Event_StageComplete() {
    const std::string parameter = levelParameter();
    if (!parameter.empty()) sendEvent("Game_Complete", {{parameter, levelName()}});
}

// Unlike start and completion, a failure is sent in every mode and under one parameter name; only
// the prefix of the level name shows the difficulty.
void SocialMnger::Event_StageFail() { sendEvent("Game_Fail", {{Analytics::parameterLevelName, levelName()}}); }

void SocialMnger::Event_Continue(int Choice) {
    if (!playingCampaign()) return;
    sendEvent("Game_Continue", {{Analytics::parameterLevelName, levelName()},
                                {"ContinueChoice", textAt(Choice, {"Continue_Gem", "Continue_Ad", "Continue_Gem2"})}});
}

void SocialMnger::Event_WatchRewardAd(int NUM_Ad, const std::string& AdInfo) {
    EventParameters parameters = describeAdvert(NUM_Ad, object());
    // The test must come before the network is added, or a kind that is not reported would no
    // longer look empty.
    if (parameters.empty()) return;
    parameters.push_back({"제공된광고", AdInfo});
    sendEvent("Watch_RewardAd", std::move(parameters));
}

void SocialMnger::Event_AdRewardBox(int Reward) {
    // Shares its event name with the watched adverts and is told apart by its parameter, which
    // holds the reward step reached.
    sendEvent("Watch_RewardAd", {{"광고시청보상_획득단계", fmt::format("{}단계보상획득", Reward)}});
}

// Planes use the library's standard level-up event and drones a name of their own, which keeps the
// two apart. The level is sent as a number, not as text.
void SocialMnger::Event_PlaneLevelUp(int PlaneNum, int currentLevel) {
    sendEvent(Analytics::eventLevelUp, {{Analytics::parameterCharacter, numbered("Plane_", PlaneNum + 1)},
                                        {Analytics::parameterLevel, currentLevel}});
}

void SocialMnger::Event_DroneLevelUp(int DroneNum, std::int64_t currentLevel) {
    sendEvent("level_up_Drone", {{Analytics::parameterCharacter, numbered("Drone_", DroneNum + 1)},
                                 {Analytics::parameterLevel, currentLevel}});
}

void SocialMnger::Event_SupplyBoxOpen(int Num_SupplyType) {
    const std::string box = textAt(Num_SupplyType, {"PlaneSupply1", "PlaneSupply5", "DroneSupply1", "DroneSupply5"});
    sendEvent("SupplyBoxOpen", {{"SupplyBox", box}, {"SupplyBox_LevelName", progressStage()}});
}

void SocialMnger::Event_Attend(int Num_attend) {
    sendEvent("Attended", {{"Date_Attended", numbered("Day_", Num_attend)},
                           {"Date_ContinuousAttended", numbered("연속출석일_", Prefs::GetInt("Attend_Continuous"))}});
}

void SocialMnger::Event_inAppDate(int inAppType) {
    // The product is in the parameter's name and the player's progress in its value. A type
    // outside the list sends nothing.
    const std::string parameter =
        textAt(inAppType, {"Gem_currentLevel", "SpecialPack_currentLevel", "HeroPack_currentLevel",
                           "BeginnerPack_currentLevel", "Premium_currentLevel", "Premium7X2_currentLevel",
                           "Premium30X2_currentLevel", "GrowthPack_currentLevel", "TimeDeal_currentLevel",
                           "ChristmasPack_currentLevel", "NewYearPack_currentLevel", "FirstBuyReward"});
    if (!parameter.empty()) sendEvent("in_app_date", {{parameter, progressStage()}});
}

void SocialMnger::Event_QuestComplete(int NUM_quest) {
    if (NUM_quest < 0 || NUM_quest > 8) return;
    // The saved keys are one ahead of the quest number: quest 3 reads quest_Level4 but is reported
    // as Quest3. Quest 0 reads quest_Level1 and is reported as the secret quest.
    const int level = Prefs::GetInt(numbered("quest_Level", NUM_quest + 1));
    if (NUM_quest == 0) {
        sendEvent("Quest", {{"SecretQuest", numbered("SecretQuest_Level_", level)}});
    } else {
        sendEvent("Quest", {{numbered("Quest", NUM_quest), numbered("Quest_Level_", level)}});
    }
}

void SocialMnger::Event_BannerClick() {
    const GameState state = GM->GS;
    // Every state other than these two counts as the option menu.
    const char* menu = state == GameState::Exit          ? "ExitMenu"
                       : state == GameState::YoutubeMenu ? "Watch_YouTube"
                                                         : "OptionMenu";
    sendEvent("Banner_Click", {{"BannerClick_Menu", menu}});
}

void SocialMnger::Event_ReviewStar(float star) {
    sendEvent("Review_Star", {{"유저평가", fmt::format("Star_{}", star)}});
}

void SocialMnger::Event_BugReport(int bugType, const std::string& Str_bug) {
    if (bugType < 1 || bugType > 7) return;
    const bool aboutAdvert = bugType == AdmobAdManager::failureReport;
    // For a failed advert the passed text is ignored and one is made from Num_ad, so that field
    // must still hold the kind that failed.
    sendEvent("Bug_Report", {{"버그내용", aboutAdvert ? advertFailureText(get<AdmobAdManager>().Num_ad) : Str_bug}});
}
