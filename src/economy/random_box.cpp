/*
 * Runs the day's spins on the lucky wheel and the box pick, which share one count and one
 * cool-down. Both lock the page with setSpinning. A paid wheel spin then pays and spends in one
 * go, while a box pick spends its spin at the reveal and pays when GetReward settles the debt.
 * Either way rest follows the prize and starts DailyTimer, which counts from the saved startTime
 * and reopens the button. The free spin bypasses both count and cool-down, and the mission derives
 * its progress from the spins left.
 */
#include "economy/random_box.h"

#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/daily_texts.h"
#include "economy/countdowns.h"
#include "economy/roulette.h"
#include "frontend/vibration.h"
#include "services/score_format.h"

namespace {

constexpr int spinCooldown = 300;

const std::string& noSpinsLeftText() { return GM->LocalMng->STR_dailyMission[DailyText::Done]; }

void completeWheelMission() { Prefs::SetInt("Mission_Roulette", GM->NUM_MissionRoulette = 1); }

}  // namespace

void RandomBox::Start_RandomBox() {
    Start_FreeReward();
    NUM_RemainingTime =
        Prefs::HasKey("RemainingTime") ? std::min(Prefs::GetInt("RemainingTime"), maxWatchAd) : maxWatchAd;
    showSpinsLeft();
    if (NUM_RemainingTime <= 0) return showState(false, noSpinsLeftText());

    // The button is opened first; DailyTimer closes it again if a cool-down is still running.
    showState(true, GM->LocalMng->STR_Roulette);
    if (!Prefs::HasKey("Randombox_Cooltime")) return;
    if (const auto saved = readStamp("Randombox_Cooltime")) {
        startTime = *saved;
    } else {
        // An unreadable stamp is replaced by the present, so the cool-down starts over in full.
        saveCurrentTime();
    }
    const double compareTime = (now() - startTime).totalSeconds();
    if (compareTime >= 0 && compareTime <= TargetTime) restart<&RandomBox::DailyTimer>();
}

void RandomBox::Start_RandomBoxTimer() {
    Stop_RandomBoxTimer();
    if (NUM_RemainingTime > 0) start<&RandomBox::DailyTimer>();
    Start_FreeReward();
}

void RandomBox::Stop_RandomBoxTimer() {
    stop<&RandomBox::DailyTimer>();
    stopGiftTimers();
}

void RandomBox::showState(bool canSpin, const std::string& caption) const {
    // A new day may begin in the middle of a spin or a pick, and must not let a second one start beside it.
    const bool busy = roulette->isSpinning || OBJ_rewardSelect->activeSelf();
    BTN_adWatch->setInteractable(canSpin && !busy);
    GM->OBJ_Alarm[Alarm::RandomBox]->setActive(canSpin);
    TXT_delayTime->setText(caption);
    TXT_delayTimeLobby->setText("");
}

void RandomBox::showSpinsLeft() const {
    TXT_RemainingTime->format("{} {}", GM->LocalMng->STR_randomBox[0], NUM_RemainingTime);
}

// Every way out is closed, the currency bar's way into the shop too: only the prize ends the state.
void RandomBox::setSpinning(bool spinning) {
    busy_ = spinning;
    if (!GM->runOn()) GM->OK_backLock = spinning;  // a run that hid the wheel holds the key itself
    GM->OBJ_IconBtn[IconBtn::Back]->parent()->setActive(!spinning);
    GM->showBuyButtons(!spinning);
    BTN_adWatch->setInteractable(!spinning && NUM_RemainingTime > 0);  // the free spin may follow the last
}

void RandomBox::spendSpin() {
    // A spin's advert and a box pick may both have begun on the last spin.
    NUM_RemainingTime = std::max(NUM_RemainingTime - 1, 0);
    Prefs::SetInt("RemainingTime", NUM_RemainingTime);
    showSpinsLeft();
}

void RandomBox::rest() {
    stop<&RandomBox::DailyTimer>();
    if (NUM_RemainingTime <= 0) return showState(false, noSpinsLeftText());
    saveCurrentTime();
    start<&RandomBox::DailyTimer>();
}

void RandomBox::saveCurrentTime() {
    startTime = now();
    saveStamp("Randombox_Cooltime", startTime);
}

Routine RandomBox::DailyTimer() {
    const auto elapsed = [this] { return (now() - startTime).totalSeconds(); };
    TargetTime = spinCooldown;
    double compareTime = elapsed();
    BTN_adWatch->setInteractable(false);
    GM->OBJ_Alarm[Alarm::RandomBox]->hide();
    co_await seconds(0.5F);

    // Each pass tests the time read by the one before. A pass that reads 299.2 seconds shows 1
    // second left, waits it out, and the loop ends because 299.2 is not below 299.
    while (compareTime < TargetTime - 1) {
        compareTime = elapsed();
        const auto left = static_cast<std::int64_t>(std::nearbyint(std::max(TargetTime - compareTime, 0.0)));
        for (Label* label : {TXT_delayTime, TXT_delayTimeLobby}) label->setText(minutesAndSeconds(left));
        co_await seconds(1);
        co_await nextFrame();
    }
    showState(true, GM->LocalMng->STR_Roulette);
}

void RandomBox::Start_Roulette() { setSpinning(true); }

void RandomBox::Get_RouletteReward(int spinRewrad) {
    setSpinning(false);
    Get_RouletteRewardUnseen(spinRewrad);
}

void RandomBox::Get_RouletteRewardUnseen(int slice) {
    // A slice outside the table wins nothing, yet the spin is spent and the cool-down begins.
    if (slice >= 0 && slice < std::ssize(wheelPrizes)) givePrize(wheelPrizes[slice]);
    spendSpin();
    completeWheelMission();
    rest();
}

void RandomBox::Get_RouletteRewardFree() {
    OBJ_FreeReward->hide();
    if (Prefs::GetInt("Randombox_free") != 0) return;
    Start_Roulette();
    roulette->isSpinning = true;
    // Four turns and nine slices.
    tween::turn(*roulette->spinningRoulette, {0, 0, 1710}, 4).ease(Ease::InOutQuart).onComplete([this] {
        End_FreeRoulette();
    });
}

void RandomBox::End_FreeRoulette() {
    // The turn of 1710 degrees is 4 times 360 plus 9 times 30, one twelfth of a circle per slice.
    // It matches index 9 in wheelPrizes, 4000 coins, so the two must change together.
    constexpr int freeSpinSlice = 9;
    roulette->isSpinning = false;
    Prefs::SetInt("Randombox_free", 1);
    setSpinning(false);
    givePrize(wheelPrizes[freeSpinSlice]);
    completeWheelMission();
}

void RandomBox::StartRandomBox() {
    if (ready()) start<&RandomBox::RandomSelect>();
}

int RandomBox::Check_RandomReward() {
    const int roll = randomInt(1, boxes.back().lastRoll);
    // Finds the first box whose lastRoll is not below the roll: 20 gives box 0, 21 gives box 1 and
    // 85 gives box 4. The table must stay in ascending order.
    return static_cast<int>(std::ranges::lower_bound(boxes, roll, {}, &Box::lastRoll) - boxes.begin());
}

Routine RandomBox::RandomSelect() {
    constexpr int hops = 15;
    constexpr int quickHops = 10;
    setSpinning(true);
    OBJ_rewardSelect->show();

    int NUM_previous = 0;
    for (int hop = 1; hop <= hops; co_await nextFrame()) {
        const int box = randomIndex(boxes.size());
        if (box == NUM_previous) continue;
        // The earlier hops decide nothing. The last one drops the even draw and takes the weighted
        // roll, which may name the box already marked.
        NUM_previous = hop == hops ? Check_RandomReward() : box;
        GM->AS_click->play();
        Vibration::CreateOneShot(10, 100);
        OBJ_rewardSelect->setLocalPosition(OBJ_randomReward[NUM_previous]->localPosition());
        co_await seconds(hop == hops ? 0.5F : 0.1F + 0.05F * static_cast<float>(std::max(hop - quickHops, 0)));
        ++hop;
    }

    NUM_ResultReward = NUM_previous;
    OBJ_resultEff->show();
    GM->AS_Unlock->play();
    BTN_reardGet->show();
    Vibration::CreateOneShot(10, 200);
    spendSpin();
    // The prize is owed until GetReward settles the ticket. The cool-down is part of the debt, so
    // it begins with the prize and not with the reveal.
    pickedPrize_ = GM->pendingCredits.owe([this] {
        givePrize(boxes[NUM_ResultReward].prize);
        rest();
    });
    co_await seconds(2);
    OBJ_resultEff->hide();
}

void RandomBox::GetReward() {
    setSpinning(false);
    // showState takes a visible OBJ_rewardSelect for a pick in progress and would keep the button
    // shut.
    for (Object* part : {BTN_reardGet, OBJ_rewardSelect, OBJ_resultEff}) part->hide();
    GM->pendingCredits.settle(pickedPrize_);
    RandomBoxMission();
    if (NUM_RemainingTime > 0) GM->DM->start<&AdvertBox::Go_AdRewardPopup>();
}

void RandomBox::RandomBoxMission() {
    constexpr int missionLabel = 3;

    const int used = maxWatchAd - NUM_RemainingTime;
    const LocalizingMnger& texts = *GM->LocalMng;
    texts.TXT_randomBox[missionLabel]->format("{} ({}/{})", texts.STR_dailyMission[DailyText::SpinTask], used,
                                              missionStages.back().spins);
    Slider_RandomBox->setValue(static_cast<float>(used));

    NUM_MissionDone = Prefs::GetInt("RandomBox_MissionDone");
    for (int stage = 0; Button * button : {Btn_rewardCoin, Btn_rewardGem}) {
        // Prizes are claimed in order. With maxWatchAd at 5 and no spins left, used is 5, so the
        // coins open while NUM_MissionDone is 0.
        const bool claimable = stage == NUM_MissionDone && used >= missionStages[stage].spins;
        button->setInteractable(claimable);
        button->object().child(SpinPrizePart::Claimable).setActive(claimable);
        button->object().child(SpinPrizePart::Claimed).setActive(stage < NUM_MissionDone);
        ++stage;
    }
}

void RandomBox::GetMissionReward(int rewardNum) {
    // rewardNum is the stage's spin count, not its index: 10 finds index 1 and makes
    // NUM_MissionDone 2. An unknown number pays nothing.
    if (const auto* stage = std::ranges::find(missionStages, rewardNum, &MissionStage::spins);
        stage != missionStages.end()) {
        givePrize(stage->prize);
        NUM_MissionDone = static_cast<int>(stage - missionStages.begin()) + 1;
    }
    // RandomBoxMission reads the number back from Prefs, so it is saved first.
    Prefs::SetInt("RandomBox_MissionDone", NUM_MissionDone);
    RandomBoxMission();
}
