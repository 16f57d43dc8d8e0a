/*
 * An escort's run is a timed chain. serve starts the gun and an endless sway, a delayed EndMoving
 * swaps the sway for a climb, and DronOff hides the object. The base onDisable cancels what is
 * still pending, so a run cut short leaves no late call behind.
 */
#include "player/skills/escorts.h"

#include "core/game_mnger.h"
#include "player/planes.h"
#include "player/skills/player_dron_fire.h"
#include "world/layers.h"

void Escort::serve(float sway, float duration) {
    OBJ_fire->show().get<PlayerDronFire>().DronFireStart();
    tween::localMoveX(object(), sway, 1).relative().ease(Ease::InOutQuad).loops(Tween::forever, Loop::Yoyo);
    callAfter<&Escort::EndMoving>(duration);
}

void Escort::EndMoving() {
    // The sway loops forever, so it must be killed before the climb or both would go on moving the
    // object.
    tween::kill(object());
    OBJ_fire->hide().get<PlayerDronFire>().DronFireStop();
    tween::localMoveY(object(), 15, 2).relative().ease(Ease::InBack);
    callAfter<&Escort::DronOff>(2);
}

void Escort::onDisable() {
    PlayerSkill::onDisable();
    OBJ_fire->get<PlayerDronFire>().DronFireStop();
    // The search by tag covers the scene, so the shots of another escort disappear too.
    for (Object* bullet : object().scene().findByTag(tags::EscortBullet)) bullet->hide();
}

void PlayerSkill02::onEnable() {
    serve(0.5F, GM->NUM_PlayerGrade[planes::Mistral] >= planes::strongUltimateGrade ? 9 : 7);
}

void PlayerSkill06::onEnable() {
    // onDisable may have cancelled the call that ends a hit's 0.05-second flash, so the silhouette
    // is cleared here.
    HitColorOriginal();
    serve(0.2F, 6);
    start<&PlayerSkill06::FireShield>();
}

void PlayerSkill06::onTriggerEnter(Collider& other) {
    if (!eatProjectile(other)) return;
    if (GM->NUM_sfx == 0) AS_Damage->play();
    HitRocket();
}

void PlayerSkill06::HitRocket() {
    HitColorChange();
    tween::shake(*OBJ_dron, 0.2F, 0.2F, 10, 90);
}

void PlayerSkill06::HitColorChange() {
    RD->silhouette = true;
    callAfter<&PlayerSkill06::HitColorOriginal>(0.05F);
}
