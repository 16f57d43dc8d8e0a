#pragma once

#include <optional>

#include "engine/engine.h"

/// The body of anything that can be shot down: a wave enemy, a boss, or one of its parts. It keeps the hit points,
/// takes the plane's hits, and counts and rewards the kill. Its parent object is its own, and is removed with it.
class Enemy final : public Component {
public:
    /// Base hit points, scaled when the enemy starts.
    float NUM_enemyHp = 10;
    /// Holds the hit points. Its object is the bar, shown from the first hit.
    Ref<Slider> hpSlider;
    Ref<Sprite> RD;
    /// When set, a hit only adds this light. A large target is hit all the time, and would be white more often than
    /// not.
    std::optional<Color> hitGlow;

    bool OK_itemDrop = false;
    bool OK_PowItemDrop = false;
    /// Which supply a carrier drops, 1 to 99; its wave group rolls it.
    int NUM_dropItem = 0;
    /// Bursts when shot down, by the EnemyBomb beside it.
    bool OK_bomb = false;
    /// A part or a spawn: neither its death nor its escape is counted.
    bool OK_weapon = false;
    /// May leave the play area without escaping.
    bool OK_areaFree = false;
    /// The same, for its first two seconds.
    bool OK_areaDealy = false;
    /// Its death sequence clears the stage, not its death.
    bool OK_boss = false;
    /// No hit lands while this is set. Entering the play area clears it.
    bool OK_shield = true;
    /// Dead or escaped.
    bool Edestroyed = false;
    float NUM_destroyTime = 0;
    /// From 0, a small pop, to 3, a blast that rocks the screen.
    int NUM_ExplosionType = 0;
    float NUM_minMoveSpeed = 0;
    int NUM_dropCoin = 1;
    int NUM_dropCoin2 = 0;
    int NUM_bossDropCoin = 0;

    void BombDamage();
    void OnDamage(float damage);
    /// A skill's hit: it shows the bar, flashes and may kill, and no shield stops it.
    void takeDamage(float damage);
    /// Records the death, once. 1 is the player's kill, 0 self-destruction.
    void EnemyDestroy(int NUM_destroy);
    /// The end of a mine that the plane touched: it counts as destroyed, but as no kill.
    void spendMine();

    void ItemDrop();
    void CoinDrop();
    void CoinDrop_boss() { CoinDrop(); }
    void CoinDrop2();
    void HitColorChange();
    void HitColorOriginal();
    void GetEnemyExplosion();
    void MineExplosion();

private:
    void onStart() override { EnemySetting(); }
    void onTriggerEnter(Collider& other) override { HitCheck(other); }

    void EnemySetting();
    void showFlash(bool on);
    void growWithEndlessRun();
    void AreaDealy2() { OK_areaDealy = false; }
    void HitCheck(Collider& other);
    void absorb(Object& shot, AudioSource& sound, const Refs<Object>& effects, int& lastEffect);
    void wound(float damage);
    void countDeath(int kills);
    void CoinDrop_Pooled() { scatter(GetPooledObject()); }
    void CoinDrop_Pooled2() { scatter(GetPooledObject2()); }
    Object& GetPooledObject();
    static Object& GetPooledObject2();
    void scatter(Object& coin) const;

    int NUM_hitEff = 0;
    int NUM_missileHitEff = 0;
    /// How far coins scatter; it grows with each one.
    float coinpos = 0.1F;
    bool ok_Hit = false;
};
