/*
 * Plays the end of a stage as a timed sequence: openResult resets the card and takes the back
 * lock, playVictory or playDefeat reveals and pays, and Go_Result then releases the lock and
 * brings up the buttons. On a win the order matters: the old star count is read, the clear is
 * saved, the rewards are noted as owed, the missions are judged into winnings_, and only then is
 * everything settled and shown. The map's star follows, and the next guide is chosen from the
 * progress that this leaves.
 */
#include "core/stage/result_screen.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/stage/stage_terms.h"
#include "core/stage_table.h"
#include "economy/growth_pack.h"
#include "frontend/texts/localizing_mnger.h"
#include "frontend/tutorial.h"
#include "hangar/player_drone_select.h"
#include "hangar/player_select.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/raid/raid_mnger.h"
#include "services/social_mnger.h"

namespace {

struct Reveal {
    RewardIcon icon;
    float x;
    int effect;
};

// Lists the icons from left to right in the order they appear. A repeated clear shows the
// collected coins alone, in the middle.
std::vector<Reveal> rewardsToReveal(bool firstClear, int difficulty) {
    if (!firstClear) return {{CollectedCoins, 0, 0}};
    if (difficulty == Hard) return {{GemReward, -200, 0}, {CollectedCoins, 200, 4}};
    const Reveal pieces = difficulty == Easy ? Reveal{PlanePieceReward, -400, 0} : Reveal{DronePieceReward, -400, 1};
    return {pieces, {CoinReward, 0, 2}, {CollectedCoins, 400, 3}};
}

}  // namespace

LevelSelect& ResultScreen::currentStageButton() const {
    // Both level numbers count from 1, and a plane position of 0 means a campaign stage, hence the
    // two lookups with - 1.
    const int position = GM->NUM_currentLevel_Plane;
    return (position != 0 ? GM->OBJ_LevelSelectBtn_Plane.at(position - 1)
                          : GM->OBJ_LevelSelectBtn.at(GM->NUM_currentLevel - 1))
        ->get<LevelSelect>();
}

Routine ResultScreen::Go_Result(bool OK_Victory) {
    openResult(OK_Victory);
    if (OK_Victory) {
        co_await playVictory();
    } else {
        co_await playDefeat();
    }
    // The lock has held since openResult, so the back key could not cut into the sequence while
    // rewards were still being paid.
    GM->OK_backLock = false;
    GM->OBJ_IconBtn[IconBtn::Back]->show();
    OBJ_ResultMenu->child(ResultChild::DoneButton).show();
    if (OK_Victory) startNextGuide();
    GM->restartLobbyTimers();
}

void ResultScreen::openResult(bool won) {
    mainCamera().object().setPosition(GM->POS_camera);
    GM->OK_backLock = true;
    GM->OK_firstClear = false;
    GM->GS = GameState::MapSelectMenu;
    GM->leaveRun();
    GM->Close_CoinAdPopup();
    GM->OBJ_SelectMenu->hide();
    // Everything is hidden first, because the card still has the parts of the previous result on
    // show.
    for (const auto& part : OBJ_ResultMenu->children()) part->hide();
    OBJ_ResultMenu->show().child(won ? ResultChild::Victory : ResultChild::Defeat).show();
    for (Object* icon : GM->OBJ_rewardIcon) icon->hide();
    TXT_earnedCoin->setNumber(GM->NUM_earnedCoins);
}

Routine ResultScreen::playDefeat() {
    GM->OBJ_rewardIcon[CollectedCoins]->show().setLocalPosition({0, 0, 0});
    for (int mission = 0; mission < BonusMissionCount; ++mission) GM->showMissionDone(mission, false);
    co_await seconds(0.3F);
    GM->CoinEarnedCounting(GM->NUM_earnedCoins);
    // Giving up also ends here, but is not reported as a failed stage.
    if (!GM->OK_giveUp) GM->social->Event_StageFail();
    co_await seconds(0.5F);
}

Routine ResultScreen::playVictory() {
    GM->playLobbyMusic();
    GM->AS_respwan->play();
    // Read before StageClearSave stores the new star; afterwards this clear would no longer look
    // like the first.
    const int savedStar = currentStageButton().starsOnRecord();
    // Stars count the difficulties cleared: with 1 star on record, difficulty 1 is a first clear
    // and difficulty 0 is a repeat.
    GM->OK_firstClear = savedStar <= GM->NUM_currentDifficulty;
    GM->StageClearSave();
    // With the star saved this clear cannot be the first again, so its rewards are owed from now on.
    winnings_ = {};
    // The lambda reads winnings_ when it runs, not here, so it pays what judgeMissions has put
    // there by the time of the settling.
    const auto rewards = GM->pendingCredits.owe([this] { payRewards(); });

    Object& stars = OBJ_ResultMenu->child(ResultChild::Stars).show();
    // A repeat on a lower difficulty keeps the stars already won: with 3 on record, a win at
    // difficulty 0 still shows 3.
    for (int star = 0; star < stars.childCount(); ++star) {
        stars.child(star).setActive(star < std::max(savedStar, GM->NUM_currentDifficulty + 1));
    }
    co_await seconds(0.5F);

    co_await GM->judgeMissions(winnings_);
    co_await seconds(0.3F);
    GM->pendingCredits.settle(rewards);
    co_await revealRewards();
    if (GM->OK_firstClear && GM->NUM_currentLevel == ModeGate::Raid) RaidMnger::showIconOpen(true);

    // addStar moves this number on only further down, so a first clear of stage 4 does not bring
    // the popup yet.
    if (GM->NUM_lastClearLevel >= 5) {
        co_await seconds(0.5F);
        GM->Go_CoinAdPopup();
    }
    if (GM->OK_firstClear) addStar(savedStar + 1);
    GM->showStarTotal();
    GM->social->Event_StageComplete();
    GM->DailyMissionResultCheck();
    GM->addLifetimeKills();
    co_await seconds(GM->OK_coinAdPopup ? 1.5F : 0.5F);
}

void ResultScreen::payRewards() {
    // One sum, so the coin counter runs once: a reward of 500, 120 collected and 60 from missions
    // make 680 on a first clear and 180 on a repeat.
    GM->CoinEarnedCounting((GM->OK_firstClear ? GM->NUM_rewardCoin : 0) + GM->NUM_earnedCoins + winnings_.coins);
    switch (GM->NUM_currentDifficulty) {
        case Easy:
            // On Easy the all-clear win is one key whatever its amount says; the level decides
            // which kind.
            if (winnings_.allClear > 0 && allClearKeyIsForPlanes(GM->NUM_currentLevel)) {
                Prefs::SetInt("SupplyKey_Plane", ++GM->NUM_keyPlane);
            } else if (winnings_.allClear > 0) {
                Prefs::SetInt("SupplyKey_Drone", ++GM->NUM_keyDrone);
            }
            if (GM->OK_firstClear) GM->planeEntry(GM->NUM_rewardAirplane - 1).addPieces(GM->NUM_rewardAirplanePiece);
            break;
        case Normal:
            if (winnings_.allClear > 0) GM->MedalEarned(winnings_.allClear);
            if (GM->OK_firstClear) GM->droneEntry(GM->NUM_rewardDrone - 1).addPieces(GM->NUM_rewardDronePiece);
            break;
        default:
            // Both sources may be 0 on a repeat, and then the gem counter is not started at all.
            if (const int gems = (GM->OK_firstClear ? GM->NUM_rewardGem : 0) + winnings_.allClear)
                GM->GemEarnedCounting(gems);
    }
}

Routine ResultScreen::revealRewards() {
    const std::vector<Reveal> reveals = rewardsToReveal(GM->OK_firstClear, GM->NUM_currentDifficulty);
    for (const Reveal& reveal : reveals) {
        // Compared by address, which works because the loop runs by reference: the pause falls
        // between the icons and not before the first.
        if (&reveal != &reveals.front()) co_await seconds(0.13F);
        Object& icon = *GM->OBJ_rewardIcon[reveal.icon];
        icon.show().setLocalPosition({reveal.x, 0, 0});
        GM->burstOn(icon, reveal.effect);
        if (GM->OK_firstClear) tween::punchScale(icon, {-0.2F, -0.2F, 0}, 0.3F);
    }
}

void ResultScreen::addStar(int stars) {
    const int level = GM->NUM_currentLevel;
    ++GM->NUM_stars;
    currentStageButton().showStars(stars);

    if (GM->NUM_currentLevel_Plane == 0) {
        // This number is the furthest stage open to play, so only a win on that very stage moves
        // it: winning 5 while it stands at 5 makes it 6. The last stage is the cap.
        if (level == GM->NUM_lastClearLevel) GM->NUM_lastClearLevel = std::min(level + 1, stages::count);
        GM->markNextStage();
    }
    if (GM->NUM_currentDifficulty == Easy && std::ranges::count(GrowthPack::RewardLevel, level) > 0) {
        Prefs::SetInt("GrowthPack_Alarm", 0);
        get<GrowthPack>().Check_GrowthPack();
    }
}

void ResultScreen::startNextGuide() {
    auto& tutorial = GM->OBJ_MainCanvas->get<Tutorial>();
    const int next = GM->NUM_lastClearLevel;
    // Also true when the stage before the newest one is repeated on Easy, so the checks of saved
    // progress below are what keep a guide from coming back.
    const bool justOpened = GM->NUM_currentLevel == next - 1 && GM->NUM_currentDifficulty == Easy;
    if ((next == 2 && Prefs::GetInt(stages::starsKey(2)) == 0) || (next == 6 && Prefs::GetInt("StarReward") == 0) ||
        (next == 12 && justOpened && get<ChallengeMode>().NUM_challengeDone[0] == 0)) {
        tutorial.Tutorial_Start();
    }
    const auto played = [](int mission) { return Prefs::HasKey(formatText("sMissionResult_{0}", mission)); };
    if (next == 21 && justOpened && std::ranges::none_of(std::array{1, 2, 3, 4}, played)) {
        tutorial.setEnabled(true);
        tutorial.Start_sMission();
    }
}
