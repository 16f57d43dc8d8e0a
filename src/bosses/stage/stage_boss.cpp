/*
 * Carries the fight from routine to routine. BossSetting sets the boss up and watches the armour,
 * BossPage1 waits for the threshold, and BossDestroy waits for the last hit point and plays the
 * death. The virtual hooks are called between these waits, so a derived boss changes its weapons
 * there without timing anything itself.
 */
#include "bosses/stage/stage_boss.h"

#include "world/enemies/enemy.h"
#include "world/guns/enemy_fire.h"

Routine StageBoss::BossSetting() {
    // Start steps run in no fixed order, and the Enemy's sets the hit points.
    co_await seconds(0.1F);
    setUp();
    co_await watchArmour();
    onArmourGone();
}

void StageBoss::setUp() {
    takeHitPoints();
    // With a maximum of 1000 and a threshold of 0.6, the boss is enraged at 600. This needs the
    // slider's maximum, so it follows takeHitPoints.
    NUM_bossTargetHp = hpSlider->maxValue() * traits_.threshold;
    onArrival();
}

Routine StageBoss::watchArmour() {
    while (true) {
        // Again at every pass, since entering the play area clears the shield.
        setShielded(enemy(), true);
        if (!stands(keyArmour())) co_return;
        onArmourPass();
        joltForLostParts();
        co_await nextPass();
    }
}

bool StageBoss::stands(const Refs<Object>& parts) {
    if (hitPoints() > 0) return std::ranges::any_of(parts, [](const Ref<Object>& part) { return part != nullptr; });
    for (const auto& part : parts) {
        // Parts still hidden, such as a later layer, skip destroySurvivors but are removed all the
        // same.
        if (!part) continue;
        if (part->active()) destroySurvivors({part});
        part->destroy();
    }
    return false;
}

void StageBoss::joltForLostParts() {
    const Refs<Object> parts = armour();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The flags go by index, so armour() must keep its order between passes. There is room for
        // four parts; at() throws for a missing fifth.
        if (parts[i] || OK_weaponDestroy.at(i)) continue;
        OK_weaponDestroy.at(i) = true;
        // Back to the parent's position first, so that shakes cut short by the next one cannot add
        // up to a drift.
        object().setPosition(object().parent()->position());
        tween::shake(object(), 0.5F, 0.25F, 10, 30);
        onPartLost();
    }
}

void StageBoss::onArmourGone() {
    open();
    start<&StageBoss::BossPage1>();
}

void StageBoss::dropShield() {
    setShielded(enemy(), false);
    core->show();
}

void StageBoss::open() {
    dropShield();
    shakeCamera(0.3F);
    onOpening();
}

Routine StageBoss::BossPage1() {
    co_await seconds(1);
    co_await watchThreshold();
}

Routine StageBoss::watchThreshold() {
    co_await untilHitPoints(NUM_bossTargetHp);
    announcePhase(thresholdAnchor());
    fires->show();
    onThreshold();
    // Started after onThreshold, so a boss that loses its last hit points in one blow still
    // changes its weapons before it dies.
    start<&StageBoss::BossDestroy>();
}

Routine StageBoss::BossDestroy() {
    co_await untilHitPoints(0);
    co_await deathSequence(death());
}

Boss::Death StageBoss::death() const {
    return {.firstBlast = mainWeapon(), .greatBlast = mainWeapon(), .achievement = traits_.achievement};
}

void GroupedBoss::armHullGun() { OBJ_weaponMain[HullGun]->get<EnemyFire>().setEnabled(true); }
