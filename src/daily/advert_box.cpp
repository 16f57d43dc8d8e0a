/*
 * Counts watched adverts in the saved WatchAd value and shows them in two places: the three bars
 * of the box and a note that slides in over the current screen. Bars are claimed in order, and
 * claiming the third clears the count. The note runs as a timed routine; pressing it stops that
 * routine, closes the open screens and goes to the missions. The saved values must be written
 * before a redraw, since drawing reads them back.
 */
#include "daily/advert_box.h"

#include "core/game_mnger.h"
#include "core/stage_table.h"
#include "daily/daily_mission.h"
#include "daily/daily_texts.h"
#include "economy/random_box.h"
#include "frontend/drop_in.h"
#include "modes/weekly/weekly_boss.h"
#include "services/social_mnger.h"

namespace {

constexpr float noteParkedHeight = 400;
/// The note stays away until this stage is cleared.
constexpr int firstStageWithNote = 5;

std::string inLime(const std::string& text) { return formatText("<color=lime>{0}</color>", text); }

/// The note floats over every screen, also over a paused run, but only these can be closed on the way to the missions.
bool noteLeadsAwayFrom(GameState state) {
    using enum GameState;
    constexpr std::array states{Lobby,           UpgradeMenu,        ShopMenu,       DailyMissionMenu,     QuestMenu,
                                AbilityMenu,     RandomBoxMenu,      MapMenu,        MapSelectMenu,        RaidMenu,
                                ChallengeMenu,   ChallengeMapselect, SpecialMission, SpecialMissionSelect, WeeklyBoss,
                                WeeklyBossSelect};
    return std::ranges::count(states, state) > 0;
}

/// A reward holds the back lock, which only its own button's way of closing gives back.
void closeRewardUnderNote() {
    if (GM->OBJ_ShopRewardResult->activeSelf()) GM->Close_RewardPopup();
    GM->Close_ShopResultPopup();
}

}  // namespace

void AdvertBox::countAdvert() {
    Prefs::addInt("WatchAd", 1);
    drawAdvertBox();
}

// The bars share one running count, with goals of 10, 20 and 30. At 14 adverts the first bar reads
// 10/10 and the second 14/20. MissionDone_WatchAd holds how many bars are claimed, so only the bar
// with that index can be pressed, and only once its goal is met.
void AdvertBox::drawAdvertBox() const {
    const int watched = Prefs::GetInt("WatchAd");
    const int claimed = Prefs::GetInt("MissionDone_WatchAd");
    for (int bar = 0; bar < barCount; ++bar) {
        const int goal = (bar + 1) * advertsPerBar;
        slider_AdReward[bar]->setMaxValue(static_cast<float>(goal));
        slider_AdReward[bar]->setValue(static_cast<float>(watched));
        Txt_AdReward[bar]->format("{0}/{1}", std::min(watched, goal), goal);
        OBJ_AdRewardBtn[bar]->get<Button>().setInteractable(bar == claimed && watched >= goal);
        OBJ_AdRewardDone[bar]->setActive(bar < claimed);
    }
}

void AdvertBox::claimBar(int bar, Prize prize) {
    givePrize(prize);
    // The bar is numbered from 1, which makes it the count of claimed bars. The third wraps to 0,
    // so the first bar is next again.
    Prefs::SetInt("MissionDone_WatchAd", bar % barCount);
    // This also redraws the box, so the claimed bar's button goes off.
    GM->DM->MissionCheck();
    GM->social->Event_AdRewardBox(bar);
}

// The saved position runs from 0 to 9 over five prizes: position 6 gives prize index 1 and saves
// 7, and position 9 saves 0. A position outside that range yields a default Prize and restarts the
// cycle at 0. The count is cleared before claimBar, whose redraw would otherwise still show full
// bars.
void AdvertBox::Get_WatchAdReward3() {
    constexpr int cycleLength = 2 * thirdPrizes.size();
    const int position = Prefs::GetInt("WatchAd_Reward");
    const bool inCycle = position >= 0 && position < cycleLength;
    Prefs::SetInt("WatchAd_Reward", inCycle ? (position + 1) % cycleLength : 0);
    Prefs::SetInt("WatchAd", 0);
    Prefs::SetInt("WatchAd_Complete", 0);
    claimBar(barCount, inCycle ? thirdPrizes[position % thirdPrizes.size()] : Prize{});
}

Routine AdvertBox::Go_AdRewardPopup() {
    if (Prefs::GetInt(stages::starsKey(firstStageWithNote)) == 0 || Prefs::GetInt("WatchAd_Complete") > 0 ||
        GM->playing())
        co_return;

    // Only the height changes: viewport y 1 is the top edge of the screen, whatever the camera
    // shows.
    Vec3 top = mainCamera().worldToViewport(OBJ_AdRewardPopup->position());
    top.y = 1;
    OBJ_AdRewardPopup->setPosition(mainCamera().viewportToWorld(top));
    Object& note = OBJ_AdRewardPopup->child(0);
    note.setLocalPosition({0, noteParkedHeight, 0});

    const int count = Prefs::GetInt("WatchAd");
    // The bar is chosen from the count before this advert, so the tenth advert still fills the
    // first bar, from 9 to 10, instead of opening the second at 10/20.
    const int before = std::max(count - 1, 0);
    const int bar = before / advertsPerBar;
    // Past the third bar, as with count 31, no icon is shown and the goal falls back to 10.
    const int goal = (bar < barCount ? bar + 1 : 1) * advertsPerBar;
    for (int icon = 0; icon < barCount; ++icon) OBJ_AdRewardPopupIcon[icon]->setActive(icon == bar);
    slider_AdRewardPopup->setMaxValue(static_cast<float>(goal));
    showNoteCount(before);

    co_await seconds(1);
    OBJ_AdRewardPopup->show();
    tween::localMoveY(note, 0, 0.3F).ease(Ease::OutBack);
    co_await seconds(0.5F);

    showNoteCount(count);
    if (count >= goal) noteLabel().setText(inLime(GM->LocalMng->STR_dailyMission[DailyText::Done]));
    // Equality also protects the icon index: when bar is 3 the count is at least 31 and the goal
    // 10, so this branch is not entered.
    if (count == goal) {
        OBJ_AdRewardPopupIcon[bar]->child(1).show();
        GM->OBJ_Alarm[Alarm::MissionsTab]->show();
    }
    // Adverts that show no note count too, so the last bar may have been passed rather than just met.
    if (count >= barCount * advertsPerBar) Prefs::SetInt("WatchAd_Complete", 1);

    // A run may have started during the waits above, and then the note leaves sooner.
    co_await seconds(GM->playing() ? 1 : 2.5F);
    tween::localMoveY(note, noteParkedHeight, 0.5F).ease(Ease::InBack);
    // Longer than the 0.5 second slide, so the note is out of view before it is hidden.
    co_await seconds(2);
    hideNote();
}

void AdvertBox::showNoteCount(int count) const {
    slider_AdRewardPopup->setValue(static_cast<float>(count));
    noteLabel().format("{0}/{1}", inLime(std::to_string(count)), slider_AdRewardPopup->maxValue());
}

// The reached marks are cleared too, or the next note would show its icon as already reached.
void AdvertBox::hideNote() const {
    OBJ_AdRewardPopup->hide();
    for (const auto& icon : OBJ_AdRewardPopupIcon) icon->child(1).hide();
}

void AdvertBox::Go_AdRewardMenu() {
    // An open supply result is let through whatever the state, because closeScreensOverLobby
    // handles it before looking at the state.
    if (!GM->OK_supplyResult && !noteLeadsAwayFrom(GM->GS)) return;
    if (GM->OK_RankingMenu || GM->OK_RankingFlagMenu || get<RandomBox>().busy()) return;
    // Stopped before hiding, since a routine still waiting could show the note again. hideNote
    // then does the cleanup that the routine no longer reaches.
    stop<&AdvertBox::Go_AdRewardPopup>();
    hideNote();
    closeScreensOverLobby();
    if (GM->OK_DailyRewardMenu) GM->Close_DailyReward();
    GM->Go_DailyMission();
}

// Screens close from the innermost outwards. Cases that break were opened from the map and end
// with Close_Map; those that return, and the default, skip it.
void AdvertBox::closeScreensOverLobby() {
    if (GM->OK_supplyResult) {
        GM->Close_SupplyShuffle();
        return GM->Close_RandomBox();
    }
    switch (GM->GS) {
        case GameState::RandomBoxMenu: closeRewardUnderNote(); return GM->Close_RandomBox();
        case GameState::MapMenu: break;
        case GameState::MapSelectMenu:
            closeRewardUnderNote();
            GM->Go_Map();
            break;
        case GameState::ChallengeMenu: GM->Close_SpecialMission(); break;
        case GameState::RaidMenu:
            GM->Close_Buff();
            GM->Close_RaidMenu();
            break;
        case GameState::ChallengeMapselect:
            GM->Close_Buff();
            GM->Close_ChallengeMapSelect();
            GM->Close_SpecialMission();
            break;
        case GameState::SpecialMission:
            GM->Close_Buff();
            GM->Close_SpecialMission();
            break;
        case GameState::SpecialMissionSelect:
            GM->Close_Buff();
            GM->Close_SpecialMissionSelect();
            GM->Close_SpecialMission();
            break;
        case GameState::WeeklyBoss: GM->Close_WeeklyBoss(); break;
        case GameState::WeeklyBossSelect:
            GM->Close_Buff();
            GM->weeklyBoss->Close_WeeklyBoss();
            GM->Close_WeeklyBoss();
            break;
        default: return;
    }
    GM->Close_Map();
}

void AdvertBox::Go_WatchAdRewardInfo() const {
    GM->AS_click->play();
    // Set for as long as the pop-up is open. Close_WatchAdRewardInfo undoes both this and the
    // hidden buy buttons.
    GM->OK_ShopResultPopup = true;
    dropIn(*OBJ_AdRewardInfoPopup, 70, -80);
    GM->showBuyButtons(false);
}

void AdvertBox::Close_WatchAdRewardInfo() const {
    GM->OK_ShopResultPopup = false;
    OBJ_AdRewardInfoPopup->hide();
    GM->showBuyButtons(true);
}
