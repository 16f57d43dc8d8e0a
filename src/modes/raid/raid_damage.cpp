// The raid screen's count of the damage, and the score and the rewards that follow from it.

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "daily/quest_manager.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/raid/raid_mnger.h"
#include "services/score_format.h"

namespace {

/// A kill within the first two days counts for the secret quest.
constexpr float earlyKillSeconds = 172'800;

// The old tween loops forever, so it is killed before the step goes back to zero. Otherwise it
// would keep moving the step, and a new relative tween would start from wherever the old one had
// left it.
void armRaidStep(Button& button, bool armed) {
    Object& step = button.object();
    button.setInteractable(armed);
    tween::kill(step);
    step.setLocalPosition({0, 0, 0});
    step.child(RewardStepPart::Glow).setActive(armed);
    if (armed) tween::moveY(step, 0.05F, 0.2F).relative().ease(Ease::InOutQuad).loops(Tween::forever, Loop::Yoyo);
}

}  // namespace

void RaidMnger::BossHpCheck() {
    // bossAlive() compares this field, so it is loaded before the menus are chosen. Only the
    // second bar jumps to it; the first keeps its old value, from which BossHpCounting measures
    // the gap.
    NUM_bossDamage = Prefs::GetFloat("Raid_BossDamage");
    bossHpSliderDamage->setValue(NUM_bossDamage);
    TXT_riadMessage->setText(GM->LocalMng->STR_raid[bossAlive() ? 0 : 1]);
    OBJ_StartMenu->setActive(bossAlive());
    OBJ_CompleteMenu->setActive(!bossAlive());
    if (!bossAlive()) showIconOpen(false);
    start<&RaidMnger::BossHpCounting>();
}

Routine RaidMnger::BossHpCounting() {
    constexpr int ticks = 20;
    // From 1,000 to 3,000 the gap is 2,000: nineteen ticks of 100 reach 2,900, and the call after
    // the loop sets the exact end. A gap below 10, or a negative one after a reset, is shown
    // without counting.
    if (const float gap = NUM_bossDamage - bossHpSlider->value(); gap >= 10) {
        co_await seconds(0.5F);
        for (int tick = 1; tick < ticks; ++tick) {
            GM->AS_click->play();
            // Counts may overlap, and together they must not run past the damage.
            showDamage(std::min(bossHpSlider->value() + gap / ticks, NUM_bossDamage));
            co_await seconds(0.02F);
            co_await nextFrame();
        }
    }
    showDamage(NUM_bossDamage);

    const int damage = static_cast<int>(bossHpSlider->value());
    // The flag is cleared as it is read, so of several overlapping counts just one scores the
    // kill.
    std::exchange(OK_bossDestroy, false) ? scoreKill() : offerBestScore(damage);
    TXT_raidScore->format("{0}: {1}", GM->LocalMng->STR_Ranking[2],
                          groupedDigits(bossAlive() ? damage : NUM_scroeResult));
    TXT_raidBestScore->setText("BEST: " + groupedDigits(NUM_bestScore));

    // The running payment has lit its step and redraws the steps itself when done. Going on would
    // put out that light and could start a second payment.
    if (running<&RaidMnger::payWithFanfare>()) co_return;
    showRewardSteps();
    // A reward that is on show asks for the next itself, when it is closed.
    if (rewardDue() && !GM->OK_ShopResultPopup) start<&RaidMnger::payWithFanfare>();
}

void RaidMnger::showDamage(float damage) const {
    bossHpSlider->setValue(damage);
    TXT_bossHp->format("{0}: {1}", GM->LocalMng->STR_raid[2], groupedDigits(static_cast<int>(bossHpSlider->value())));
}

void RaidMnger::scoreKill() {
    const float elapsed = bossTimeSlider->value();
    auto& quests = get<QuestManager>();
    if (elapsed <= earlyKillSeconds) quests.Check_SecretQuest(SecretQuest::EarlyRaids);
    QuestManager::Check_Quest(CountedQuest::Raids);
    quests.Set_Quest();

    // Each ten seconds left are worth a point: a kill after 100,000 seconds scores 15,920 + 27,200
    // = 43,120. A kill within the period therefore scores no less than the boss's full hit points.
    NUM_scroeResult = static_cast<int>((periodSeconds - elapsed) / 10) + NUM_bossHp;
    Prefs::SetInt("Raid_Score", NUM_scroeResult);
    offerBestScore(NUM_scroeResult);
}

void RaidMnger::offerBestScore(int score) {
    if (score > NUM_bestScore) Prefs::SetInt("Raid_BestScore", NUM_bestScore = score);
}

// A step is 27,200 / 5 = 5,440 damage, so with two steps paid the third is due at 16,320. The
// range check also keeps NUM_raidReward a valid index for the callers that use it after this test.
bool RaidMnger::rewardDue() const {
    constexpr int damagePerStep = NUM_bossHp / rewardCount;
    return NUM_raidReward >= 0 && NUM_raidReward < rewardCount &&
           NUM_bossDamage >= static_cast<float>((NUM_raidReward + 1) * damagePerStep);
}

void RaidMnger::showRewardSteps() const {
    for (int step = 0; step < rewardCount; ++step) {
        armRaidStep(*BTN_reward[step], false);
        BTN_reward[step]->object().child(RewardStepPart::Received).setActive(step < NUM_raidReward);
    }
}

// Start it only when rewardDue() holds, because the step index is used at once. Get_RaidReward
// tests again after the wait, during which a period reset can take the damage back to zero.
Routine RaidMnger::payWithFanfare() {
    armRaidStep(*BTN_reward[NUM_raidReward], true);
    GM->AS_Unlock->play();
    GM->OK_backLock = true;
    co_await seconds(0.5F);
    GM->OK_backLock = false;
    Get_RaidReward();
    showRewardSteps();
}

// Pays one step a call: at 12,000 damage with nothing paid, two steps are due and two calls are
// needed.
void RaidMnger::Get_RaidReward() {
    if (!rewardDue()) return;
    // Read before the counter goes up: the first call takes step 0, 3,000 coins, and saves 1.
    const Prize prize = rewards[NUM_raidReward];
    Prefs::SetInt("Raid_Reward", ++NUM_raidReward);
    GM->showBuyButtons(false);
    GM->AS_ShieldOff->play();
    givePrize(prize);
}
