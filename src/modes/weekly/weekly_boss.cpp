/*
 * Runs the weekly boss's menus, from the days on which each boss is open to the level, its rewards
 * and its outcome. Select_WeeklyBoss sets the boss and the locks, then Select_BossLevel sets the
 * level, loads the saved outcomes and ends in Check_LevelClear, which draws the state of the
 * buttons and the lower menu. BossWeek and LevelDiff are shared by nearly all of it and form the
 * keys under which outcomes are saved, so they must still name the level that was flown when a
 * result is stored.
 */
#include "modes/weekly/weekly_boss.h"

#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "core/stage_table.h"
#include "daily/daily_reward.h"
#include "frontend/effects.h"
#include "frontend/texts/localizing_mnger.h"
#include "frontend/widgets/swipe_menu.h"
#include "modes/attempt.h"
#include "modes/reward_tiles.h"
#include "services/admob_ad_manager.h"

#include <fmt/ranges.h>

namespace {

std::string weeklyClearKey(int boss, int level) { return formatText("WeeklyClear{0}_{1}", boss + 1, level + 1); }
std::string weeklyPlanesKey(int boss) { return formatText("WeeklyBoss_Plane{0}", boss + 1); }
std::string weeklyChoiceKey(int boss) { return formatText("WeeklyBossSelect_{0}", boss + 1); }

// Spreads the four levels over the scroll range: 0, 0.333, 0.666 and 0.999.
float rowPosition(int level) { return static_cast<float>(level) * 0.333F; }

void showLevelPart(const Object& button, WeeklyLevelPart part, bool shown, std::string text) {
    button.child(part).setActive(shown).child(0).get<Label>().setText(std::move(text));
}

}  // namespace

// The first icon has to be the currency in the row of weekly::currency with the boss's number,
// because showRewards writes that amount on the first tile. The table is static, so the span stays
// valid after the return.
std::span<const WeeklyBoss::Icon> WeeklyBoss::rewardsOf(int boss) {
    static const std::array<std::vector<Icon>, weekly::bossCount> rewards{
        {{Coins, PlanePieces}, {Gems, DronePieces}, {Medals, PlaneKeys, DroneKeys}}};
    return rewards.at(boss);
}

void WeeklyBoss::Check_Weekly() {
    // Turns a week that starts with Sunday as 0 into one that starts with Monday: Sunday becomes 6
    // and Monday 0.
    currentDay = (now().dayOfWeek() + 6) % 7;
    get<DailyReward>().OK_ServerTime ? Check_WeeklyBossMenu() : showDays(std::nullopt);
}

void WeeklyBoss::Check_WeeklyBossMenu() const { showDays(currentDay); }

// Without a day nothing is highlighted and each boss's way in is hidden, since an empty optional
// equals no day in the lists.
void WeeklyBoss::showDays(std::optional<int> today) const {
    constexpr int firstDayList = 2;
    for (int boss = 0; boss < weekly::bossCount; ++boss) {
        std::vector<std::string> names;
        for (const int day : weekly::days(boss)) {
            names.push_back(
                formatText(day == today ? "<color=#00FF00><b>{0}</b></color>" : "{0}", GM->LocalMng->STR_weekly[day]));
        }
        GM->LocalMng->TXT_weeklyBoss[firstDayList + boss]->format("{0}", fmt::join(names, " / "));
        OBJ_WeeklyBossMenu[boss]->child(openChild).setActive(std::ranges::count(weekly::days(boss), today) > 0);
    }
}

// Changes only the saved values. Num_WeeklyClear and OK_usedPlane follow when Load_BossComplete
// and Plane_Check next run.
void WeeklyBoss::Reset_WeeklyBoss() {
    for (int boss = 0; boss < weekly::bossCount; ++boss) {
        for (int level = 0; level < weekly::levelCount; ++level) Prefs::SetInt(weeklyClearKey(boss, level), 0);
        Prefs::SetInt(weeklyPlanesKey(boss), 0);
    }
    Check_Weekly();
}

void WeeklyBoss::Select_WeeklyBoss(int week) {
    const LocalizingMnger& texts = *GM->LocalMng;
    BossWeek = week;
    GM->GS = GameState::WeeklyBossSelect;
    for (int level = 0; level < weekly::levelCount; ++level) {
        const Object& button = *OBJ_LevelSelectBtn[level];
        for (int boss = 0; boss < weekly::bossCount; ++boss) {
            button.child(WeeklyLevelPart::Pictures).child(boss).setActive(boss == week);
        }
        const int stage = weekly::stage(week, level);
        // The first level is open from the start, and each later one needs a star in its own
        // stage. The locks must be set before Select_BossLevel below, because Check_LevelClear
        // reads them back from the buttons.
        showLevelPart(button, WeeklyLevelPart::Lock, level > 0 && Prefs::GetInt(stages::starsKey(stage)) <= 0,
                      texts.SRT_etc[0] + "\n" + texts.stageToClear(stage));
    }

    OK_alreadyCheck = true;
    GM->OBJ_IconBtn[IconBtn::MedalShop]->hide();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->show();
    GM->OBJ_WeeklyBossMenu->hide();
    OBJ_WeeklyBossSelect->show();
    Select_BossLevel(savedIndex(weeklyChoiceKey(week), weekly::levelCount));
    // Comes after the selection, which sets the LevelDiff that the position is taken from.
    placeRow();
}

// The row and the swipe target get the same value, so the row stands at the level at once. glideTo
// sets the target alone.
void WeeklyBoss::placeRow() const { Scroll_LevelSelectBtn->setPosition(swipe->scroll_pos = rowPosition(LevelDiff)); }

void WeeklyBoss::glideTo(int level) const {
    if (Scroll_LevelSelectBtn->enabled()) swipe->scroll_pos = rowPosition(level);
}

void WeeklyBoss::Select_BossLevel(int level) {
    OBJ_SelectImg->show().setParent(*OBJ_LevelSelectBtn.at(level), false);
    OBJ_SelectImg->setLocalPosition({0, 0, 0});
    GM->AS_click->play();
    // Set before the calls below, which take the amounts and the outcome from LevelDiff.
    LevelDiff = level;
    BossLevel = weekly::stage(BossWeek, level);
    TXT_MenuName->format("{0} \n({1}{2})", GM->LocalMng->STR_weeklyBoss[0],
                         GM->LocalMng->STR_gameMenu[GameMenuText::Stage], BossLevel);
    showRewards();
    GM->NUM_needEnergy = weekly::energy(level);
    GM->TXT_NeedEnergyWeekly->format("X{0}", GM->NUM_needEnergy);
    Load_BossComplete();
}

void WeeklyBoss::showRewards() {
    Num_RewardCoin = weekly::currency[0][LevelDiff];
    Num_RewardGem = weekly::currency[1][LevelDiff];
    Num_RewardMedal = weekly::currency[2][LevelDiff];
    Num_RewardPlane = Num_RewardDrone = Num_RewardKey = weekly::items[LevelDiff];

    for (Object* icon : OBJ_Reward) icon->hide();
    const auto rewards = rewardsOf(BossWeek);
    // Tiles stand 400 apart around the centre: two at -200 and 200, three at -400, 0 and 400.
    float x = -200 * static_cast<float>(rewards.size() - 1);
    for (const Icon icon : rewards) {
        amountOn(placeTile(OBJ_Reward[icon]->show(), std::exchange(x, x + 400)))
            .format("X{0}", weekly::items[LevelDiff]);
    }
    // The loop has written the item count on each tile, and this replaces it on the first with the
    // currency. For boss 0 that tile is Coins, with the amount from row 0.
    amountOn(*OBJ_Reward[rewards.front()]).setNumber(weekly::currency[BossWeek][LevelDiff]);
}

void WeeklyBoss::Load_BossComplete() {
    // Loads all the levels, not just the chosen one, because each button shows its own outcome.
    for (int level = 0; level < weekly::levelCount; ++level) {
        Num_WeeklyClear[level] = savedIndex(weeklyClearKey(BossWeek, level), Attempt::Count);
    }
    Check_LevelClear();
}

// Draws from memory alone, so it can run after each change of a pick or an outcome without
// touching the saved values.
void WeeklyBoss::Check_LevelClear() const {
    for (int level = 0; level < weekly::levelCount; ++level) {
        const Object& button = *OBJ_LevelSelectBtn[level];
        const int state = Num_WeeklyClear[level];
        showLevelPart(button, WeeklyLevelPart::Won, state == Attempt::Done,
                      GM->LocalMng->STR_gameMenu[GameMenuText::StageClear]);
        showLevelPart(button, WeeklyLevelPart::Failed, state == Attempt::Failed, GM->LocalMng->STR_sMission[4]);
    }

    const bool won = Num_WeeklyClear[LevelDiff] == Attempt::Done;
    const bool failed = Num_WeeklyClear[LevelDiff] == Attempt::Failed;
    // The button's lock is the only record of this here, so it is right only once
    // Select_WeeklyBoss has set it for the current boss.
    const bool locked = OBJ_LevelSelectBtn[LevelDiff]->child(WeeklyLevelPart::Lock).activeSelf();
    OBJ_CompleteMenu->setActive(won);
    // A won level shows the complete menu instead. A failed one offers Reopen beside the locked
    // start, without slots. A locked one keeps its slots under the cover, also with the locked
    // start. An open one shows the real start, and the cover stays until both craft are picked.
    const Object& ready = OBJ_ReadyMenu->setActive(!won);
    ready.child(WeeklyReadyPart::Slots).setActive(!failed);
    ready.child(WeeklyReadyPart::PickCover).setActive(!failed && (locked || !bothPicked()));
    ready.child(WeeklyReadyPart::Start).setActive(!failed && !locked);
    ready.child(WeeklyReadyPart::LockedStart).setActive(failed || locked);
    ready.child(WeeklyReadyPart::Reopen).setActive(failed);
}

void WeeklyBoss::onPicksChanged() { Check_LevelClear(); }

void WeeklyBoss::Close_WeeklyBoss() {
    GM->GS = GameState::WeeklyBoss;
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
    GM->OBJ_IconBtn[IconBtn::MedalShop]->show();
    GM->OBJ_WeeklyBossMenu->show();
    OBJ_WeeklyBossSelect->hide();
    EffectOff();
    // Select_WeeklyBoss reads this back, so each boss reopens at the level last chosen for it.
    Prefs::SetInt(weeklyChoiceKey(BossWeek), LevelDiff);
    // Used marks are kept for each boss, so the plane picked here may be used up at the next. The
    // drone slot stays filled.
    emptyPlaneSlot();
}

void WeeklyBoss::Plane_Check() { OK_usedPlane = decodeUsedPlanes(Prefs::GetInt(weeklyPlanesKey(BossWeek))); }

// Adds NUM_weeklyPlane to the marks of the current boss alone; the other bosses can still be flown
// with that plane.
void WeeklyBoss::Save_Plane() { OK_usedPlane = saveUsedPlane(weeklyPlanesKey(BossWeek), NUM_weeklyPlane); }

void WeeklyBoss::PlayBtn_Lock() { GM->AS_cancel->play(); }

// Changes the saved outcome and its copy together but redraws nothing; a caller that stays on the
// screen calls Check_LevelClear itself.
void WeeklyBoss::saveState(int attempt) {
    Prefs::SetInt(weeklyClearKey(BossWeek, LevelDiff), Num_WeeklyClear[LevelDiff] = attempt);
}

void WeeklyBoss::Save_BossFaild() { saveState(Attempt::Failed); }

void WeeklyBoss::Save_BossComplete() { saveState(Attempt::Done); }

void WeeklyBoss::WeeklyBoss_RePlayAD() const { get<AdmobAdManager>().ShowRewardedAd(AdKind::WeeklyBossReplay); }

void WeeklyBoss::WeeklyBoss_RePlay() {
    saveState(Attempt::Open);
    GM->AS_ShieldOff->play();
    // Placed on the Reopen button while it is still shown; Check_LevelClear below hides it now
    // that the level is open.
    playEffectAt(*Eff_Replay, OBJ_ReadyMenu->child(WeeklyReadyPart::Reopen));
    // Hides the effect after two seconds. Close_WeeklyBoss hides it too, for a screen that is left
    // sooner.
    callAfter<&WeeklyBoss::EffectOff>(2);
    Check_LevelClear();
}
