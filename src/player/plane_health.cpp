/*
 * Changes the hit points through three routines that all go through addHitPoints, which keeps the
 * label in step with the bar. Regeneration and drain never run together: starting the drain stops
 * the regeneration, and PlayerHealingStart stops both first.
 */
#include "player/plane_health.h"

#include "core/game_mnger.h"
#include "core/stage/mission_flags.h"
#include "player/player.h"

namespace {
int droneGrade() { return GM->NUM_DroneGrade[GM->NUM_currentDrone]; }
}  // namespace

void PlaneHealth::Hp_Text() {
    // At zero the label keeps its last text.
    if (Slider_playerHp->value() > 0) TXT_PlayerHp->setText(percentReadout(Slider_playerHp->share() * 100));
}

void PlaneHealth::PlayerHealingStart() {
    // The last life's routines may still be waiting for their next step.
    stop<&PlaneHealth::PlayerDamage>();
    stop<&PlaneHealth::PlayerHealing>();
    if (droneGrade() >= 5) start<&PlaneHealth::PlayerHealing>();
}

void PlaneHealth::PlayerDamage_Start() {
    stop<&PlaneHealth::PlayerHealing>();
    restart<&PlaneHealth::PlayerDamage>();
}

void PlaneHealth::addHitPoints(float amount) {
    Slider_playerHp->setValue(Slider_playerHp->value() + amount);
    Hp_Text();
}

Routine PlaneHealth::Item_HpCount() {
    constexpr int steps = 20;
    // With both bonuses the share is 0.6: a maximum of 200 gains 120, as 20 steps of 6 over a
    // second.
    float share = 0.3F;
    if (GM->NUM_currentDrone % 2 == 0 && droneGrade() >= 3) share += 0.2F;
    if (Prefs::GetInt("AbilityRank3") >= 3) share += 0.1F;
    const float heal = share * Slider_playerHp->maxValue();
    for (int step = 0; step < steps; ++step) {
        addHitPoints(heal / steps);
        co_await seconds(0.05F);
    }
}

Routine PlaneHealth::PlayerHealing() {
    const float step = Slider_playerHp->maxValue() * 0.003F;
    while (true) {
        co_await seconds(1);
        if (!runIsOn()) co_return;
        // An empty bar is left alone, or regeneration would lift a destroyed plane above zero.
        if (Slider_playerHp->value() > 0) addHitPoints(step);
    }
}

Routine PlaneHealth::PlayerDamage() {
    // After three seconds' grace, 1% goes every 0.75 seconds, so a full bar lasts about 75
    // seconds.
    co_await seconds(3);
    const float step = Slider_playerHp->maxValue() * 0.01F;
    while (runIsOn() && !GM->OK_stageClear) {
        if (GM->playing()) {
            addHitPoints(-step);
            if (Slider_playerHp->value() <= 0) {
                GM->player->PlayerDestroy();
            } else if (Slider_playerHp->value() < GM->player->lowHp && !GM->player->OK_lowHp) {
                GM->player->LowHpEffect_Start();
            }
        }
        co_await seconds(0.75F);
    }
}
