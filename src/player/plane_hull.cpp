/*
 * Raises the plane's invulnerability for a set time by way of a delayed ShieldOff, and blinks the
 * hull by switching its silhouette in coroutines that await one another.
 */
#include "player/plane_hull.h"

#include "core/game_mnger.h"

bool runIsOn() { return GM->playing() || GM->GS == GameState::Pause; }

int PlaneHull::grade() const { return GM->NUM_PlayerGrade[GM->NUM_currentPlayer]; }

void PlaneHull::shieldFor(float duration) {
    OK_shield = true;
    callAfter<&PlaneHull::ShieldOff>(duration);
}

void PlaneHull::ShieldItemOff() {
    shieldFor(1);
    GM->AS_ShieldOff->play();
    OK_ItemShield = false;
    GM->Eff_shieldOn->hide();
    GM->Eff_shieldOff->reshow();
}

void PlaneHull::ShieldOff() {
    // After a stage clear the flag is left as it is, so a delayed call that comes due then cannot
    // make the plane vulnerable.
    if (!GM->OK_stageClear) OK_shield = false;
}

void PlaneHull::PlayerRespwan_shield(float time) {
    callAfter<&PlaneHull::ShieldOff>(time);
    start<&PlaneHull::ShieldColorChange>();
}

Routine PlaneHull::blink() {
    RD->silhouette = true;
    co_await seconds(0.05F);
    HitColorOriginal();
    co_await seconds(0.07F);
}

Routine PlaneHull::ItemGetColor() {
    // Five blinks of 0.05 + 0.07 seconds last about 0.6 seconds.
    for (int i = 0; i < 5; ++i) co_await blink();
}

Routine PlaneHull::ShieldColorChange() {
    while (OK_shield && !GM->OK_stageClear) {
        co_await blink();
        co_await nextFrame();
    }
    HitColorOriginal();
}
