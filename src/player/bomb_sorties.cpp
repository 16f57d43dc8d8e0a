/*
 * Plays a plane's bomb as a coroutine: sortieOf picks the sequence, shows that plane's effect
 * object, awaits the sequence and hides the object again. Every sequence moves its parts, slows
 * time and reaches detonate once, the step that affects bullets and enemies; the Blasts around it
 * are only sight, sound and vibration. Some sequences hand the detonation to a tween callback or
 * to a routine that runs beside them, so ending a bomb takes more than stopping sortieOf. The
 * effect objects are reused, and each sequence therefore sets its parts' starting places itself.
 */
#include "player/bomb_sorties.h"

#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "world/enemies/enemy_move.h"
#include "world/handouts.h"

namespace {

/// A bomb outlives its plane by seconds, and must then leave the continue offer's slow motion alone.
void setBombPace(float scale) {
    if (GM->playing()) setTimeScale(scale);
}

Routine slowMotion(float scale, float duration) {
    setBombPace(scale);
    co_await seconds(duration);
    setBombPace(1);
}

// The parts are used again by the next bomb, so neither a tween nor a velocity may carry over.
// This is also what ends tweens that loop forever.
void stopParts(Object& sortie) {
    for (const auto& part : sortie.children()) {
        tween::kill(*part);
        if (Body* body = part->find<Body>()) body->velocity = {0, 0};
    }
}

}  // namespace

void BombSorties::stopBomb() {
    stop<&BombSorties::sortieOf>();
    // These two are started on their own rather than awaited by the sortie, so stopping the sortie
    // would leave them running, with a detonation or explosions still to come.
    stop<&BombSorties::Bomb01_Bomb>();
    stop<&BombSorties::BombExplosion_player4_2>();
    for (Object* effect : Eff_playerBomb) stopParts(effect->hide());
}

Routine BombSorties::sortieOf(int plane) {
    static constexpr std::array sequences{&BombSorties::Bomb01, &BombSorties::Bomb02, &BombSorties::Bomb03,
                                          &BombSorties::Bomb04, &BombSorties::Bomb05, &BombSorties::Bomb06,
                                          &BombSorties::Bomb07, &BombSorties::Bomb08};
    // An index without a sequence flies the first plane's bomb: -1 and 8 both become 0.
    if (plane < 0 || plane >= std::ssize(sequences)) plane = 0;
    Object& sortie = *Eff_playerBomb[plane];
    // A relaunch can break off a sortie before its own clean-up below, so the parts are stopped
    // here as well.
    stopParts(sortie.hide());
    sortie.get<AudioSource>().setMuted(GM->NUM_sfx == 1);
    co_await (this->*sequences[plane])(sortie.show());
    stopParts(sortie.hide());
}

// Clears bullets and rockets, damages the enemies and shakes the camera; only the strength of the
// shake differs between bombs.
void BombSorties::detonate(float shake) {
    GM->BulletDestroy();
    GM->RocketDestroy();
    GM->EnemiesBombDamage();
    GM->CameraShaking(0.7F, shake, 10, 60);
}

void BombSorties::setOff(const Blast& blast) {
    showExplosion(blast.kind, blast.at);
    GM->AS_playerExplosion->play();
    Vibration::CreateOneShot(10, blast.amplitude);
}

/// Each blast follows a wait.
Routine BombSorties::setOffInTurn(std::span<const Blast> blasts, float interval) {
    // A caller that wants a blast at once calls setOff for it and passes the rest. The span is
    // read again after each wait, so its blasts must outlive the routine; the callers pass static
    // arrays.
    for (const Blast& blast : blasts) {
        co_await seconds(interval);
        setOff(blast);
    }
}

Routine BombSorties::Bomb01_Bomb() {
    detonate(0.3F);
    Eff_playerBomb[sharedFlash]->reshow();
    // Four pulses, at 125, 150, 175 and 200, with 0.1 seconds between them. The first two also
    // play the explosion sound, and nothing is waited for after the last.
    for (int amplitude = 125; amplitude <= 200; amplitude += 25) {
        Vibration::CreateOneShot(10, amplitude);
        if (amplitude <= 150) GM->AS_playerExplosion->play();
        if (amplitude < 200) co_await seconds(0.1F);
    }
}

Routine BombSorties::Bomb01(Object& sortie) {
    static constexpr struct { float duration, delay; } flights[] = {{2, 0}, {2.5F, 0.6F}, {2, 0.3F}, {4, 0}};
    for (int i = 0; const auto& flight : flights) {
        Object& bomber = sortie.child(i++);
        // Only the height is reset; x and z stay as the part has them, which keeps the formation.
        bomber.setPosition({bomber.position().x, -15, bomber.position().z});
        tween::localMoveY(bomber, 50, flight.duration).delay(flight.delay).ease(Ease::Linear);
    }
    co_await slowMotion(0.3F, 0.5F);
    // Started, not awaited: the flash and pulses run while this routine keeps the bombers on show
    // for three more seconds.
    start<&BombSorties::Bomb01_Bomb>();
    co_await seconds(3);
}

Routine BombSorties::Bomb02(Object& /*sortie*/) {
    static constexpr Blast blasts[] = {{1, {-1.72F, -1.11F, 0}, 100},    {1, {3.18F, 3.54F, 0}, 150},
                                       {3, {0.89F, -2.74F, 0}, 100},     {1, {-1.85F, 7.05F, 0}, 150},
                                       {3, {0.31F, 3.12F, -1.41F}, 100}, {3, {-1.62F, -2.79F, 2}, 150},
                                       {1, {1.46F, 7.31F, -2.21F}, 200}};
    setBombPace(0.5F);
    co_await seconds(0.8F);
    detonate(0.5F);
    // Three blasts go off in slow motion and the other four at normal pace. The wait that
    // setOffInTurn makes before its first blast keeps the 0.05 second rhythm across the change.
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await seconds(0.05F);
        setOff(blasts[i]);
    }
    setBombPace(1);
    co_await setOffInTurn(std::span(blasts).subspan(3), 0.05F);
    co_await seconds(3);
}

Routine BombSorties::Bomb03(Object& sortie) {
    static constexpr struct {
        float x, bank, heading, wait;
    } wing[] = {{-1.5F, 15, 0, 0}, {1.5F, -15, 0, 0.05F}, {-2.5F, 10, -5, 0.1F}, {2.5F, -10, 5, 0.05F}};
    // All four are placed before any wait, so that none is seen at its old position while the
    // others set out.
    for (int i = 0; const auto& place : wing) {
        Object& bomber = sortie.child(i++);
        bomber.setPosition({place.x, -15, -2});
        bomber.setRotation(euler(0, place.bank, place.heading));
    }
    for (int i = 0; const auto& place : wing) {
        // The waits add up: the bombers start at 0, 0.05, 0.15 and 0.2 seconds.
        if (place.wait > 0) co_await seconds(place.wait);
        sortie.child(i++).get<EnemyMove>().EnemyStart();
    }
    co_await slowMotion(0.3F, 0.5F);
    start<&BombSorties::Bomb01_Bomb>();
    co_await seconds(3);
}

Routine BombSorties::Bomb04(Object& sortie) {
    Object& bomb = sortie.child(0).show();
    sortie.child(1).hide();
    bomb.setPosition({0, 7, -10});
    // The detonation hangs on the fall's end, not on the waits below, which only shape the slow
    // motion and keep the sortie shown. The sortie is an entry of Eff_playerBomb, so the reference
    // does not depend on this routine.
    tween::localMove(bomb, {0, 2, -1}, 0.4F).ease(Ease::Linear).onComplete([this, &sortie] {
        BombMoving_player4_2(sortie);
    });
    // Has no end of its own; stopParts kills it when the sortie is over.
    tween::turn(bomb, {0, 360, 0}, 1).ease(Ease::Linear).loops(Tween::forever);
    co_await slowMotion(0.3F, 0.4F);
    co_await seconds(4);
}

// Swaps the falling bomb, child 0, for child 1 and detonates at that moment.
void BombSorties::BombMoving_player4_2(Object& sortie) {
    sortie.child(0).hide();
    sortie.child(1).show();
    detonate(0.5F);
    Vibration::CreateOneShot(10, 100);
    GM->AS_EnemyExplosion_Big->play();
    start<&BombSorties::BombExplosion_player4_2>();
}

Routine BombSorties::BombExplosion_player4_2() {
    static constexpr Blast echoes[] = {{3, {-1.81F, -3.41F, 0}, 150}, {3, {-2.33F, 5.11F, 0}, 200}};
    // The three explosions come 0.1, 0.3 and 0.5 seconds after the detonation.
    co_await seconds(0.1F);
    setOff({3, {3.04F, 6.77F, 0}, 100});
    co_await setOffInTurn(echoes, 0.2F);
}

Routine BombSorties::Bomb05(Object& sortie) {
    Body& rocket = sortie.child(0).get<Body>();
    // The camera's up direction sends the rocket up the screen even if the camera is turned.
    const Vec2 up = mainCamera().object().up();
    rocket.object().setPosition({0, -12, -3});
    setBombPace(0.3F);
    // The speed goes from 50 to 10 and then to 20, with time back at normal pace from the last
    // change on. A velocity lasts until it is replaced, so the rocket flies on until stopParts
    // zeroes it.
    rocket.velocity = up * 50.F;
    co_await seconds(0.18F);
    rocket.velocity = up * 10.F;
    co_await seconds(0.15F);
    rocket.velocity = up * 20.F;
    setBombPace(1);
    co_await seconds(0.1F);
    start<&BombSorties::Bomb01_Bomb>();
    co_await seconds(3);
}

Routine BombSorties::Bomb06(Object& sortie) {
    static constexpr struct {
        Vec3 from, to;
        float duration, delay;
    } dives[] = {{{5, 6, -10}, {2, -4, 2}, 0.4F, 0},        {{5, 11, -10}, {2, 1, 2}, 0.4F, 0.07F},
                 {{6, 18, -10}, {3, 8, 2}, 0.45F, 0.14F},   {{-5, 7, -10}, {-2, -3, 2}, 0.4F, 0.035F},
                 {{-5, 14, -10}, {-2, 4, 2}, 0.4F, 0.105F}, {{-6, 19, -10}, {-3, 9, 2}, 0.45F, 0.175F}};
    static constexpr Blast blasts[] = {{3, {2, -4, 2}, 100},  {3, {2, 1, 2}, 100},  {3, {3, 8, 2}, 125},
                                       {3, {-2, -3, 2}, 150}, {3, {-2, 4, 2}, 175}, {3, {-2, 9, 2}, 200}};
    // The bombs by rising delay: child 0 at 0, child 3 at 0.035, child 1 at 0.07 and so on. Right
    // and left alternate, and the bombs vanish in the order in which they set out.
    static constexpr int spentOrder[] = {0, 3, 1, 4, 2, 5};
    for (int i = 0; const auto& dive : dives) {
        // The last run hid each bomb as it was spent, so each must be shown again.
        Object& bomb = sortie.child(i++).show();
        bomb.setPosition(dive.from);
        tween::localMove(bomb, dive.to, dive.duration).delay(dive.delay).ease(Ease::Linear);
    }
    setBombPace(0.3F);
    co_await seconds(0.34F);
    detonate(0.3F);
    for (int i = 0; i < std::ssize(blasts); ++i) {
        if (i > 0) co_await seconds(0.05F);
        setOff(blasts[i]);
        sortie.child(spentOrder[i]).hide();
        // Time recovers in steps: 0.3 up to the second blast, 0.6 from there to the last, then 1.
        if (i == 1) setBombPace(0.6F);
    }
    setBombPace(1);
    co_await seconds(4);
}

Routine BombSorties::Bomb07(Object& sortie) {
    static constexpr Blast blasts[] = {{1, {1.1F, -5.35F, 0}, 100},      {1, {-2.33F, -3.26F, -1.13F}, 150},
                                       {1, {2.76F, 0.08F, -3.72F}, 100}, {3, {-2.14F, 1.56F, -5.27F}, 150},
                                       {3, {2.92F, 5.49F, -0.45F}, 100}, {3, {-0.92F, 5.75F, -3.03F}, 200}};
    sortie.child(0).setPosition({0, -16, -1});
    tween::localMoveY(sortie.child(0), 70, 4).ease(Ease::Linear);
    co_await slowMotion(0.5F, 0.5F);
    detonate(0.3F);
    // The first blast falls together with the detonation; the other five follow 0.2 seconds apart.
    setOff(blasts[0]);
    co_await setOffInTurn(std::span(blasts).subspan(1), 0.2F);
    co_await seconds(4);
}

Routine BombSorties::Bomb08(Object& sortie) {
    static constexpr Blast blasts[] = {{1, {1.97F, -5.46F, 0}, 100},     {1, {-2.8F, -3.08F, 0.73F}, 100},
                                       {1, {1.66F, -2.13F, 0}, 125},     {3, {-1.1F, -0.87F, -1.87F}, 125},
                                       {3, {3.52F, 1.81F, 1.03F}, 150},  {1, {-0.09F, 3.91F, 0}, 150},
                                       {3, {-3.16F, 5.41F, 1.03F}, 175}, {3, {0.75F, 6.2F, -2.21F}, 175},
                                       {1, {-2.33F, 9.51F, 0}, 200},     {3, {2.2F, 9.95F, -0.45F}, 200}};
    sortie.child(0).setPosition({0, -12, -2});
    sortie.child(0).get<EnemyMove>().EnemyStart();
    co_await slowMotion(0.3F, 0.33F);
    co_await seconds(0.2F);
    // Three blasts lead up to the detonation, which comes together with the third; the remaining
    // seven follow at the same 0.1 second interval.
    co_await setOffInTurn(std::span(blasts).first(3), 0.1F);
    detonate(0.3F);
    co_await setOffInTurn(std::span(blasts).subspan(3), 0.1F);
    co_await seconds(3);
}
