#pragma once

#include "bosses/boss.h"

/// The raid boss's three families of attack: flame throwers that burst in turn, a cycle of fans and missiles, and at
/// the last a sweep from side to side. EnemyBossRaid_01 starts and stops them as its hit points fall.
class RaidAttacks : public Boss {
public:
    enum Slot { Anchor, LeftFan = 2, RightFan, SlotCount };
    enum MainSlot { Turret, Launcher };
    enum Side { Left, Right };

    std::array<Ref<Object>, SlotCount> OBJ_weapon;
    /// The first pair fires from 40 %, the second from 20 %.
    std::array<Ref<Object>, 4> OBJ_weaponType3;
    /// The launcher's first two children are its guns.
    std::array<Ref<Object>, 2> OBJ_mainWeapon;
    std::array<Ref<Object>, 2> OBJ_fireWeapon;
    int AttackPhase = 0;

protected:
    void startFlames() { start<&RaidAttacks::FireShot_01>(); }
    void startFanCycle();
    void stopFlamesAndFans();
    /// Starts the sweep from side to side.
    void FireShotMoving();
    void disarm() override;

private:
    Routine FireShot_01();
    Routine FireShot_L() { return flameBurst(Left); }
    Routine FireShot_R() { return flameBurst(Right); }
    Routine flameBurst(Side side);

    Routine SubFire1_L();
    Routine SubFire1_R();
    Routine MissileFire1();
    Routine MissileFire2();
    Routine missileVolleys();
    Routine PlayerHoming() { return track(OBJ_mainWeapon[Turret], 3); }

    void FireShotMovingR();
    void FireShotMovingL();
    void FireShotMoving_type2();
    void slideTo(float x, float duration, void (RaidAttacks::*then)());

    int SubWeaponCount = 0;
    int FireWeapon2Count = 0;
};
