#pragma once

#include "engine/engine.h"

/// What a collider is, as far as contacts care. pairLayers() says what meets what.
namespace layers {
/// The plane. Its collider is solid, for the sake of reflecting bullets and flames.
inline const Layer Player{"Player"};
inline const Layer PlayerBullet{"Bullet(player)"};
inline const Layer PlayerMissile{"Bullet(playerMissile)"};
/// Skill shots, escorts and the flame zone.
inline const Layer PlayerSkill{"Bullet(playerSkill)"};
/// Meets nothing: only the rays of laser beams find it.
inline const Layer FireShield{"FireShield"};

inline const Layer Enemy{"Enemy"};
/// A diving plane while it is below the clouds.
inline const Layer Submerged{"AirplaneObj"};
inline const Layer Saw{"Enemy(Saw)"};
/// The trigger of a mine, a child of its Enemy.
inline const Layer Mine{"Mine"};
inline const Layer EnemyBullet{"Bullet(enemy)"};
inline const Layer EnemyMissile{"Bullet(missile)"};
inline const Layer ReflectBullet{"Bullet(Reflect)"};
inline const Layer EnemyFlame{"Flame"};
inline const Layer Rocket{"Bullet(rocket)"};
inline const Layer RocketLaser{"Bullet(rocketLaser)"};

inline const Layer Coin{"Coin"};
inline const Layer ItemShield{"Item(Shield)"};
inline const Layer ItemHp{"Item(Hp)"};
inline const Layer ItemBomb{"Item(Bomb)"};
inline const Layer ItemPow{"Item(Pow)"};
inline const Layer HealZone{"HealZone"};

inline const Layer Wall{"Wall"};
inline const Layer PlayArea{"PlayArea"};
}  // namespace layers

namespace tags {
inline const Tag Untagged{};
inline const Tag Player{"Player"};
inline const Tag Enemy{"Enemy"};
inline const Tag Saw{"Enemy(Saw)"};
inline const Tag Wall{"Wall"};
/// Every enemy projectile carries one of these two, by which the screen is cleared.
inline const Tag Bullet{"Bullet"};
inline const Tag ReflectBullet{"Bullet(Reflect)"};
inline const Tag Rocket{"Rocket"};
/// The bullets of the escorts' guns.
inline const Tag EscortBullet{"Bullet_Player"};
}  // namespace tags

/// Graphic::order of everything on the play plane. Backgrounds are below 0; each has room for nine details above it.
namespace order {
inline constexpr int GroundEnemy = 10;
inline constexpr int HeavyEnemy = 20;
inline constexpr int Enemy = 30;
inline constexpr int Warning = 40;
inline constexpr int PlayerShot = 50;
inline constexpr int Explosion = 60;
inline constexpr int PickUp = 70;
inline constexpr int Player = 80;
inline constexpr int HpBar = 90;
inline constexpr int EnemyShot = 100;
}  // namespace order

/// Sets the contact matrix of the current scene.
inline void pairLayers() {
    namespace l = layers;
    engine::meet(l::Player,
                 {l::Enemy, l::Saw, l::Mine, l::EnemyBullet, l::EnemyMissile, l::ReflectBullet, l::EnemyFlame,
                  l::Rocket, l::RocketLaser, l::Coin, l::ItemShield, l::ItemHp, l::ItemBomb, l::ItemPow, l::HealZone});
    engine::meet(l::PlayerBullet, {l::Enemy, l::Saw, l::Rocket});
    engine::meet(l::PlayerMissile, {l::Enemy});
    engine::meet(l::PlayerSkill, {l::Enemy, l::Saw, l::Rocket, l::EnemyBullet, l::EnemyMissile});
    engine::meet(l::Wall, {l::ReflectBullet});
    engine::meet(l::PlayArea, {l::Enemy, l::Submerged, l::Saw, l::EnemyBullet, l::EnemyMissile, l::ReflectBullet,
                               l::Rocket, l::PlayerBullet, l::PlayerMissile, l::PlayerSkill, l::Coin, l::ItemShield,
                               l::ItemHp, l::ItemBomb, l::ItemPow});
}
