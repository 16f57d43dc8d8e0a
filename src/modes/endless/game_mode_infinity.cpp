/*
 * Runs the endless modes from their menu through one mode's screen to the score count after a run.
 * NUM_infinityMode selects the mode, and kind() turns it into the terms by which goals, scores,
 * plays and ranking are read and saved. The same screen serves before and after a run.
 * Result_Infinity() locks it, and Infinity_ScoreCount() saves the score, animates it, pays the
 * goals and unlocks it again.
 */
#include "modes/endless/game_mode_infinity.h"

#include "core/game_mnger.h"
#include "core/stage/run_setup.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/attempt.h"

// Requires NUM_infinityMode to be 1 or 2. With 0, when no mode is chosen, at() throws.
const EndlessTerms& GameMode_Infinity::kind() { return endlessTerms.at(GM->NUM_infinityMode - 1); }

void GameMode_Infinity::Go_InfinityMenu() {
    if (!GM->passGate(ModeGate::Endless)) return;
    GM->Off_MapMenu();
    GM->GS = GameState::InfinityMenu;
    OBJ_InfinityMenu->show();
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->hide();
    GM->endlessBadge().hide();
    Check_MainRewardDone(false);
    // Without a chosen flag the player is sent to pick one first, over the menu that is already
    // set up.
    if (Prefs::GetInt("Select_Flag") <= 0) return GM->Go_RankingFlagMenu();
    GM->NUM_flag = savedIndex("UserFlag", FlaggedScore::flagCount);
}

void GameMode_Infinity::Close_InfinityMenu() const {
    OBJ_InfinityMenu->hide();
    GM->GS = GameState::MapMenu;
    GM->OBJ_IconBtn[IconBtn::HangarShortcut]->show();
    GM->On_MapMenu();
}

void GameMode_Infinity::Go_InfinityResult(int infinity) {
    GM->GS = GameState::InfinityResult;
    // Comes before the calls below because they look up their keys through kind(). Among those,
    // showGoals() precedes showScores(), whose slider ends at the last goal.
    GM->NUM_infinityMode = infinity;
    GM->NUM_needEnergy = energyCost;
    OBJ_InfinityMenu->hide();
    OBJ_InfinityResultMenu->show().child(0).get<Label>().setText(GM->LocalMng->STR_infinity[infinity]);
    showGoals();
    showScores();
    Check_GamePlayCount();
    showRanking();
}

void GameMode_Infinity::Close_InfinityResult() const {
    GM->GS = GameState::InfinityMenu;
    // From here on kind() must not be called until a mode is chosen again.
    GM->NUM_infinityMode = 0;
    OBJ_InfinityMenu->show();
    OBJ_InfinityResultMenu->hide();
}

void GameMode_Infinity::showScores() {
    tmep_BestScore = Prefs::GetInt(kind().key("BestScore"));
    TXT_InfinityBestScore->setText("Best: " + kind().scoreText(tmep_BestScore));
    TXT_InfinityBestScore->object().child(0).hide();
    TXT_InfinityScoreTxt->setText(GM->LocalMng->STR_Ranking[2] + ": ");
    TXT_InfinityScore->setText(kind().scoreText(Prefs::GetInt(kind().key("Score"))));
    slider->setMaxValue(static_cast<float>(reward_Goal.back()));
    showTotal(temp_TotalScore = Prefs::GetInt(kind().key("TotalScore")));
}

void GameMode_Infinity::showTotal(int total) const {
    slider->setValue(static_cast<float>(total));
    // The text repeats the value read back from the slider, not `total`, so it agrees with the
    // bar.
    TXT_sliderScore->format("{0}/{1}", kind().scoreText(static_cast<int>(slider->value())),
                            kind().scoreText(reward_Goal.back()));
}

void GameMode_Infinity::Check_GamePlayCount() const { showPlayButtons(Prefs::GetInt(kind().key("Play"))); }

// Plays 0 and 1 are free. At 2 the gem button replaces the free one, and at 5 it stays visible but
// can no longer be pressed. Its count includes the free plays, so the first paid play starts from
// 2/5.
void GameMode_Infinity::showPlayButtons(int plays) const {
    constexpr int allPlays = Num_infinityMaxPlayCount + paidPlays;
    const bool free = plays < Num_infinityMaxPlayCount;
    Btn_InfinityGamePlay->setInteractable(free);
    Btn_InfinityGamePlay->object().child(0).get<Label>().format("{0}/{1}", plays, Num_infinityMaxPlayCount);

    const Object& paid = Btn_InfinityGamePlayGem->object().setActive(!free);
    Btn_InfinityGamePlayGem->setInteractable(plays < allPlays);
    auto& price = paid.child(0).get<Label>();
    price.setNumber(endlessGemCost(plays));
    price.color = GM->NUM_gem >= endlessGemCost(plays) ? Color::white : Color::bytes(60, 25, 60);
    paid.child(1).get<Label>().format("{0}/{1}", plays, allPlays);
}

// The price depends on the plays already made today, the same count that showPlayButtons() prices
// by.
bool GameMode_Infinity::canPayForPlay() { return GM->NUM_gem >= endlessGemCost(Prefs::GetInt(kind().key("Play"))); }

// Checks the gems without taking them, then goes on to the buff choice.
void GameMode_Infinity::GameStart_infinityGem() {
    if (!canPayForPlay()) return GM->reportShortage(Shortage::Gems);
    GM->Go_Buff();
}

void GameMode_Infinity::Start_InfinityRoketTimer() {
    if (!running<&GameMode_Infinity::InfinityRoket_Timer>()) start<&GameMode_Infinity::InfinityRoket_Timer>();
}

Routine GameMode_Infinity::InfinityRoket_Timer() {
    for (roket_PlayTime = 0;; co_await GM->WaitForRealSeconds(1)) {
        // A second in which the game is not playing adds nothing to the score.
        if (GM->playing()) GM->TXT_infinityTimer->setText(minutesAndSeconds(++roket_PlayTime));
    }
}

void GameMode_Infinity::Result_Infinity() {
    GM->GS = GameState::InfinityResult;
    GM->OK_backLock = true;
    GM->showBuyButtons(false);
    scoreCountCover->show();
    // Stopped before the count starts, so the seconds it reads as the score stand still. Stopping
    // leaves roket_PlayTime as it is.
    Stop_InfinityRoketTimer();
    if (GM->NUM_earnedCoins > 0) GM->CoinEarnedCounting(GM->NUM_earnedCoins);
    start<&GameMode_Infinity::Infinity_ScoreCount>();
    Check_GamePlayCount();
}

Routine GameMode_Infinity::Infinity_ScoreCount() {
    const EndlessTerms& mode = kind();
    const int score = mode.timed ? roket_PlayTime : GM->NUM_PlayerDestroyEnemies;
    // Score, total and record are saved before the first wait, so they do not depend on the
    // animation reaching its end.
    Prefs::SetInt(mode.key("Score"), score);
    const int total = Prefs::addInt(mode.key("TotalScore"), score);
    // temp_TotalScore still holds the total from before this run; the bar climbs from there to
    // `total`.
    showTotal(temp_TotalScore);
    // Equalling the record does not count as a new one. The record is saved before the ranking is
    // asked for, because Go_RankingInfinity() reads it back.
    if (score > Prefs::GetInt(mode.key("BestScore"))) {
        Prefs::SetInt(mode.key("BestScore"), tmep_BestScore = score);
        TXT_InfinityBestScore->setText("Best: " + mode.scoreText(score));
        TXT_InfinityBestScore->object().child(0).show();
        Check_LeaderboardLogin();
    }

    TXT_InfinityScore->setText("0");
    co_await seconds(0.5F);
    TXT_InfinityScore->fontSize = 120;
    // About twenty steps: 430 climbs by 21 and takes 20 of them, one second in all. Below 20 the
    // division gives 0, and without the minimum of 1 the loop would not end.
    const int step = std::max(score / 20, 1);
    for (int shown = step; shown < score; shown += step) {
        GM->AS_click->play();
        TXT_InfinityScore->setText(mode.scoreText(shown));
        showTotal(temp_TotalScore + shown);
        co_await seconds(0.05F);
    }
    TXT_InfinityScore->fontSize = 80;
    TXT_InfinityScore->setText(mode.scoreText(score));
    // Ends on the exact figures, which the steps may miss. Get_RewardInfinity() below compares
    // this new total with the goals.
    showTotal(temp_TotalScore = total);

    scoreCountCover->hide();
    GM->showBuyButtons(true);
    Get_RewardInfinity();
    GM->OK_backLock = false;
    GM->OBJ_IconBtn[IconBtn::Back]->show();
}
