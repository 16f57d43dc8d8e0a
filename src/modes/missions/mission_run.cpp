// What the special missions add to a run, and their result.

#include "bosses/modes/enemy_boss_mode_01.h"
#include "core/game_mnger.h"
#include "daily/event_manager.h"
#include "daily/quest_manager.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/attempt.h"
#include "modes/missions/game_mode.h"
#include "modes/reward_tiles.h"
#include "player/player.h"

namespace {

constexpr float chaseSeconds = 150;
constexpr float resultBeat = 0.2F;

/// Positions in STR_sMission.
struct MissionText {
    enum { Success = 3, Failure = 4, Escaped = 6 };
};

Object& panelOf(const Label& readout) { return *readout.object().parent(); }
void parkPanel(const Label& readout) { panelOf(readout).setLocalPosition({300, 0, 0}); }

void slidePanelIn(const Label& readout) {
    tween::localMoveX(panelOf(readout).show(), 0, 0.5F).delay(0.3F).ease(Ease::OutBack);
}

// Cuts off fractions and stops at zero: 65.7 reads 1:05, and the last frame, which may overshoot
// below 0, reads 0:00.
void showTimeLeft(Label& readout, float timeLeft) {
    const int whole = std::max(static_cast<int>(timeLeft), 0);
    readout.format("{0}:{1:02}", whole / 60, whole % 60);
}

void shieldThePlane() { GM->OBJ_Player->get<Player>().OK_shield = true; }

}  // namespace

// The full time stands on the panel while it waits and slides in. These 4.5 seconds are not taken
// from the 150. When time runs out the run ends without OK_missionComplete being set here, unlike
// in Mode1_BossHpCheck().
Routine GameMode::Mode1_TimerStart() {
    parkPanel(*TXT_bossTimer);
    showTimeLeft(*TXT_bossTimer, chaseSeconds);
    co_await seconds(3);
    slidePanelIn(*TXT_bossTimer);
    // Longer than the panel's delay and slide, 0.8 seconds together, so the clock starts once it
    // is in place.
    co_await seconds(1.5F);
    for (float timeLeft = chaseSeconds; timeLeft > 0; co_await nextFrame()) {
        showTimeLeft(*TXT_bossTimer, timeLeft -= deltaTime());
    }
    GM->StageClear();
}

// Must start after the boss has registered itself and its bar: with both references empty it ends
// at once and no longer watches for a win.
Routine GameMode::Mode1_BossHpCheck() {
    while (slider_Mode1BossHp && slider_Mode1BossHp->value() > 0) co_await nextFrame();
    // The wait above also ends when the bar is gone, so the boss has to be there for a win to
    // count.
    if (!OBJ_Mode1Boss) co_return;
    // The win is noted before the boss starts to break up, for GameMode_Result() to find later.
    OK_missionComplete = true;
    shieldThePlane();
    OBJ_Mode1Boss->get<EnemyBossMode_01>().BossDestroyStart();
}

// Leaves nothing of the run waiting. A countdown that went on would call StageClear() in whatever
// run came next.
void GameMode::StopBossTimer() {
    stop<&GameMode::Mode1_TimerStart>();
    stop<&GameMode::Mode1_BossHpCheck>();
    // After a very short run the panel would appear in the next one, of whatever kind.
    cancelCall<&GameMode::On_EscapeUI>();
}

void GameMode::EscapeUI() {
    parkPanel(*TXT_escape);
    callAfter<&GameMode::On_EscapeUI>(3);
}

void GameMode::On_EscapeUI() const {
    showEscapes();
    slidePanelIn(*TXT_escape);
}

void GameMode::showEscapes() const {
    TXT_escape->format("{0} {1}/{2}", GM->LocalMng->STR_sMission[MissionText::Escaped], NUM_escape, escapeLimit);
}

// Escapes 1 to 4 update the count and shake the panel; the fifth shields the plane and clears the
// stage.
void GameMode::Mode4_escapeCheck() {
    ++NUM_escape;
    showEscapes();
    GM->AS_Rocket->play();
    if (NUM_escape < escapeLimit) {
        tween::shake(panelOf(*TXT_escape), 1, 20);
    } else {
        shieldThePlane();
        GM->StageClear();
    }
}

// Settles a finished mission: the result is saved first, then the rewards appear beat by beat
// while going back is locked, and finally the run's read-outs and counters are reset.
Routine GameMode::GameMode_Result() {
    // Reads the win and clears it in one step, so it cannot carry over into the next mission.
    const bool won = std::exchange(OK_missionComplete, false);
    GM->GS = GameState::SpecialMissionSelect;
    GM->OK_backLock = true;
    OBJ_selectMenu->hide();
    for (Object* card : OBJ_reward) card->hide();
    co_await seconds(resultBeat);

    // Modes count from 1 and missions from 0. Saving also redraws the cards in the list.
    saveResult(GM->NUM_gameMode - 1, won ? Attempt::Done : Attempt::Failed);
    TXT_sMissionResult->setText(GM->LocalMng->STR_sMission[won ? MissionText::Success : MissionText::Failure]);
    OBJ_resultMenu->show();
    // After a failure the run's coins are the only card and stand in the middle; after a success
    // they are the right one of three.
    placeTile(*OBJ_reward[RunCoinCard], won ? 350 : 0);
    co_await seconds(resultBeat);

    if (won) {
        co_await paySuccess();
    } else {
        revealRunCoins();
        // Coins collected during the run are kept even when the mission failed.
        if (GM->NUM_earnedCoins > 0) GM->CoinEarnedCounting(GM->NUM_earnedCoins);
    }
    co_await seconds(resultBeat);
    GM->OBJ_IconBtn[IconBtn::Back]->show();
    GM->OK_backLock = false;
    co_await seconds(0.5F);

    // Marks and panels are put away for both kinds of read-out, whichever mission was flown, so
    // the next run begins without them.
    for (const Object* card : OBJ_reward) card->child(ModeRewardPart::Mark).hide();
    panelOf(*TXT_bossTimer).hide();
    panelOf(*TXT_escape).hide();
    OK_textView = false;
    NUM_escape = 0;
}

// Pays the amounts that Select_Difficulty() stored. With gems the order is gems, medals, run
// coins; otherwise medals, coins, run coins. The middle place holds the gems or the coins.
Routine GameMode::paySuccess() {
    const bool paysGems = NUM_reward1 > 0;
    placeTile(*OBJ_reward[MedalCard], -350);
    placeTile(*OBJ_reward[paysGems ? GemCard : CoinCard], 0);
    reveal(paysGems ? GemCard : MedalCard);
    co_await seconds(resultBeat);

    reveal(paysGems ? MedalCard : CoinCard);
    if (paysGems) GM->GemEarnedCounting(NUM_reward1);
    GM->MedalEarned(NUM_reward2);
    co_await seconds(resultBeat);

    revealRunCoins();
    // Mission and run coins are counted up in one go: 1000 for the first choice and 250 from the
    // run make 1250, while the run's card still shows 250.
    GM->CoinEarnedCounting(GM->NUM_earnedCoins + NUM_reward3);
    // Reached only after a success, so a failed mission advances neither the quest nor the event
    // here.
    QuestManager::Check_Quest(CountedQuest::SpecialMissions);
    get<QuestManager>().Set_Quest();
    get<EventManager>().countProgress(EventTask::SpecialMissions, 1);
}

void GameMode::reveal(Card card) const {
    GM->AS_enemyMissileDamage->play();
    OBJ_reward[card]->show().child(ModeRewardPart::Mark).show();
    punchTile(*OBJ_reward[card]);
}

// The card appears even with 0 coins, but then without sound, mark or punch.
void GameMode::revealRunCoins() const {
    amountOn(OBJ_reward[RunCoinCard]->show()).setNumber(GM->NUM_earnedCoins);
    if (GM->NUM_earnedCoins > 0) reveal(RunCoinCard);
}
