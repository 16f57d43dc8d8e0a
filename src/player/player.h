#pragma once

#include "player/run_figures.h"
#include "player/run_stats.h"
#include "player/weapons/plane_weapons.h"

/// The positions in OBJ_BuffIcon, and the child of each icon that holds its label.
enum BuffIcon { AttackIcon, HitPointIcon, MissileIcon };
inline constexpr int buffIconLabel = 2;

/// A plane: its numbers for the run, what it touches, and its death. Shields and weapons are in its bases.
class Player final : public PlaneWeapons {
public:
    /// The bases from which the run's numbers are worked out. The drone brings the last.
    float NUM_hp = 25;
    float NUM_atk = 1;
    float NUM_atkMissile = 1;

    int NUM_playerLevel = 0;
    int stageLevel = 0;
    float NUM_resultAtk = 0;
    float NUM_resultMissileAtk = 0;
    /// Below this many hit points the warning runs.
    float lowHp = 0;
    bool OK_lowHp = false;

    Template OBJ_hitEffect;
    Refs<Object> pooled_bulletHitEff;

    /// Works out the run's numbers, fills the hit-point bar and uncovers the play screen.
    void HpSliderEffect() { start<&Player::HpSliderEffect2>(); }

    void ContactCheck(Collider& other);
    void FlameDamageCheck();
    /// A hit by something that has already found both shields down.
    void DamageCheck(float enemyAtk);
    /// Revives a top-grade plane once; otherwise offers a continue or ends the game.
    void PlayerDestroy();
    void LowHpEffect_Start() { start<&Player::LowHpEffect>(); }

private:
    void onStart() override { PlayerInit(); }
    void onTriggerEnter(Collider& other) override { ContactCheck(other); }

    // player_setup.cpp
    void PlayerInit();
    void EnamyHitEffect();
    void EnamyHitEffectSetting();
    Routine HpSliderEffect2();
    RunConditions runConditions() const;
    void adopt(const RunConditions& run, const RunFigures& figures);
    Routine fillHitPoints();

    // player_contacts.cpp

    bool pickUp(Object& item);
    void collectCoin();
    void collectBomb();
    void touchProjectile(Object& projectile);
    void touchEnemy();
    void touchMine(Object& trigger);
    void touchSaw();
    void touchRocket(Object& rocket);

    // player_damage.cpp

    float scaledDamage(float base, float endlessBase) const;
    void lose(float hitPoints);
    void reactOrDie();
    void revive();
    void blowUp();
    void explode(PlayerExplosion kind, Vec3 at);
    void buzz(int milliseconds) const;
    void shakeCamera(float duration, Vec3 strength, int vibrato, float randomness);
    void CameraReset();
    void TimeReturn() { setTimeScale(1); }
    void GetDamageEff(int effType);
    Object& GetPooledExplosion(int effType);
    void PlayerUiDamageOff();
    Routine LowHpEffect();
    void endLowHpWarning();

    float NUM_tempAtk = 0;
    float NUM_tempFireTime = 0;
};
