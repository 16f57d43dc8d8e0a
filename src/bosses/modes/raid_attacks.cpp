/*
 * Plays the raid boss's attacks as routines and slides that start one another. FireShot_01 lets
 * the two flame throwers take turns. The fan cycle goes from the left fan to the right and back,
 * with missiles after every third pair. The last attack slides the boss from side to side, pauses
 * in the middle for missiles and begins again. Since each link starts the next as a routine of its
 * own, stopping a cycle means stopping every link that might be running.
 */
#include "bosses/modes/raid_attacks.h"

#include "bosses/fan_sweep.h"
#include "core/game_mnger.h"
#include "world/guns/enemy_fire.h"

namespace {

constexpr int fanPairsPerVolley = 3;
constexpr int sweepsPerVolley = 2;
constexpr float sweepReach = 4.5F;
constexpr float sweepTime = 6.5F;

}  // namespace

void RaidAttacks::startFanCycle() {
    start<&RaidAttacks::PlayerHoming>();
    switchOn({OBJ_mainWeapon[Launcher]});
    start<&RaidAttacks::SubFire1_L>();
}

void RaidAttacks::stopFlamesAndFans() {
    stop<&RaidAttacks::SubFire1_L>();
    stop<&RaidAttacks::SubFire1_R>();
    stop<&RaidAttacks::MissileFire1>();
    stop<&RaidAttacks::PlayerHoming>();
    switchOff({OBJ_mainWeapon[Launcher]});
    // The bursts are separate routines, so stopping the alternation alone would let one that has
    // begun run on.
    stop<&RaidAttacks::FireShot_01>();
    stop<&RaidAttacks::FireShot_L>();
    stop<&RaidAttacks::FireShot_R>();
}

// MissileFire2 has to stop, as it would end by sliding the boss off again. A slide in progress is
// a tween, which deathSequence kills before it calls this.
void RaidAttacks::disarm() {
    for (const auto& gun : OBJ_weaponType3) gun->hide();
    stop<&RaidAttacks::FireShot_L>();
    stop<&RaidAttacks::FireShot_R>();
    stop<&RaidAttacks::PlayerHoming>();
    stop<&RaidAttacks::MissileFire2>();
}

Routine RaidAttacks::FireShot_01() {
    while (true) {
        start<&RaidAttacks::FireShot_L>();
        co_await seconds(7);
        start<&RaidAttacks::FireShot_R>();
        co_await seconds(7);
        co_await nextFrame();
    }
}

// A burst lasts 6 s, or 8 s in phase 3. FireShot_01 changes sides every 7 s, so in phase 3 a burst
// runs 1 s into the other side's turn.
Routine RaidAttacks::flameBurst(Side side) {
    if (AttackPhase == 3) co_await seconds(2);
    OBJ_fireWeapon[side]->reshow();
    co_await seconds(2);
    GM->AS_FireGun->play();
    co_await seconds(4);
    GM->AS_FireGun->stopPlaying();
}

Routine RaidAttacks::SubFire1_L() {
    auto& gun = OBJ_weapon[LeftFan]->get<EnemyFire>();
    co_await fanSweep(gun, {.from = FanSweep::FromLeft, .firstWait = 0.5F, .turnsGun = true});
    start<&RaidAttacks::SubFire1_R>();
}

Routine RaidAttacks::SubFire1_R() {
    auto& gun = OBJ_weapon[RightFan]->get<EnemyFire>();
    co_await fanSweep(gun, {.from = FanSweep::FromRight, .firstWait = 0.5F, .turnsGun = true});
    // Counts 1, 2, 0, so the third pair leads to the missiles and the count is ready for the next
    // round.
    SubWeaponCount = (SubWeaponCount + 1) % fanPairsPerVolley;
    if (SubWeaponCount == 0) {
        start<&RaidAttacks::MissileFire1>();
    } else {
        start<&RaidAttacks::SubFire1_L>();
    }
}

Routine RaidAttacks::MissileFire1() {
    co_await missileVolleys();
    start<&RaidAttacks::SubFire1_L>();
}

// Fires the same volleys as MissileFire1 but leads back to the sweep instead of the fans.
Routine RaidAttacks::MissileFire2() {
    co_await missileVolleys();
    slideTo(-2, 2, &RaidAttacks::FireShotMovingR);
}

// Both launchers follow the left gun's burst values, and only the left one sounds. Their own
// firing is shut off so that it does not mix with the volleys. With 3 shots spaced 0.5 s apart,
// the volleys leave after 1, 1.5 and 2 s.
Routine RaidAttacks::missileVolleys() {
    auto& left = OBJ_mainWeapon[Launcher]->child(Left).get<EnemyFire>();
    auto& right = OBJ_mainWeapon[Launcher]->child(Right).get<EnemyFire>();
    const int volleys = left.NUM_bullet;
    const float spacing = left.NUM_fireTime;
    left.ShotOff();
    right.ShotOff();
    for (int volley = 0; volley < volleys; ++volley) {
        co_await seconds(volley == 0 ? 1 : spacing);
        launchFrom(left);
        launchFrom(right);
        soundShot(left);
    }
}

void RaidAttacks::FireShotMoving() {
    switchOn({OBJ_weaponType3[Left], OBJ_weaponType3[Right]});
    // The sway begun in BossResume never ends and would fight the slides over x.
    tween::kill(object());
    slideTo(-sweepReach / 2, 2, &RaidAttacks::FireShotMovingR);
}

// Two slides to the right, each followed by one to the left, make 4 x 6.5 = 26 s of sweeping. The
// third call finds the count at 2, clears it and heads for the middle and the missiles.
void RaidAttacks::FireShotMovingR() {
    if (FireWeapon2Count >= sweepsPerVolley) {
        FireWeapon2Count = 0;
        slideTo(0, 3, &RaidAttacks::FireShotMoving_type2);
        return;
    }
    slideTo(sweepReach, sweepTime, &RaidAttacks::FireShotMovingL);
    start<&RaidAttacks::FireShot_L>();
    ++FireWeapon2Count;
}

void RaidAttacks::FireShotMovingL() {
    slideTo(-sweepReach, sweepTime, &RaidAttacks::FireShotMovingR);
    start<&RaidAttacks::FireShot_R>();
}

void RaidAttacks::FireShotMoving_type2() {
    // The earlier trackers run on, so the turret grows quicker with every cycle.
    start<&RaidAttacks::PlayerHoming>();
    // stopFlamesAndFans has hidden the launcher, whose children fire the volleys.
    switchOn({OBJ_mainWeapon[Launcher]});
    start<&RaidAttacks::MissileFire2>();
}

// The target is an absolute x, unlike the relative distance of sway.
void RaidAttacks::slideTo(float x, float duration, void (RaidAttacks::*then)()) {
    tween::moveX(object(), x, duration).ease(Ease::Linear).onComplete([this, then] { (this->*then)(); });
}
