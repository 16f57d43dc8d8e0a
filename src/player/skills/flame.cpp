/*
 * A looping routine switches the flame's effect, sound and damage collider on and off until the
 * stage is cleared, while a separate component turns contact with that collider into damage at a
 * limited rate.
 */
#include "player/skills/flame.h"

#include "core/game_mnger.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"

Routine PlayerSkill07_FireFlame::burn() {
    OBJ_FireEffect->hide();
    co_await seconds(3);
    do {
        // A new burst waits here until the game has left the pause, with the sound stopped
        // meanwhile.
        while (GM->GS == GameState::Pause) {
            AS_Frie->stopPlaying();
            co_await seconds(1);
            co_await nextFrame();
        }
        if (GM->NUM_sfx == 0) AS_Frie->play();
        OBJ_FireEffect->reshow();
        OBJ_damageColider->show();
        co_await seconds(2);
        OBJ_damageColider->hide();
        co_await seconds(3);
        AS_Frie->stopPlaying();
        co_await nextFrame();
    } while (!GM->OK_stageClear);
}

void PlayerSkill07_FireFlameDamage::onEnable() {
    using Self = PlayerSkill07_FireFlameDamage;
    // The repeating call may outlive a hide of the collider, so a second one is not stacked on it.
    if (!callPending<&Self::delayDamage>()) callEvery<&Self::delayDamage>(3, 0.1F);
}

void PlayerSkill07_FireFlameDamage::onTriggerStay(Collider& other) {
    if (!OK_damage || other.layer() != layers::Enemy) return;
    OK_damage = false;
    other.get<Enemy>().OnDamage(GM->NUM_playerExtraAtk);
}
