/*
 * Sorts what the plane touches by layer: pick-ups are consumed first, and projectiles, enemies,
 * mines, saws, rockets and flames then go to their own handlers. A handler spends the item shield
 * if it is up; otherwise it takes hit points through lose, or empties the bar and calls for
 * PlayerDestroy. Hits that cost hit points end in reactOrDie, which reads the bar that lose has
 * just lowered.
 */
#include "core/game_mnger.h"
#include "core/stage/mission_flags.h"
#include "daily/quest_manager.h"
#include "player/player.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"
#include "world/plane_target.h"
#include "world/projectiles/bullet.h"
#include "world/scaling.h"

void Player::ContactCheck(Collider& other) {
    Object& touched = other.object();
    // The order matters: pickUp runs before the OK_shield test, so an invulnerable plane still
    // collects, and a pick-up does not reach the damage branches below.
    if (!planeInPlay() || pickUp(touched) || OK_shield) return;

    const Layer layer = touched.layer();
    if (layer == layers::EnemyBullet || layer == layers::EnemyMissile) {
        touchProjectile(touched);
    } else if (layer == layers::Enemy) {
        touchEnemy();
    } else if (layer == layers::Mine) {
        touchMine(touched);
    } else if (layer == layers::Saw) {
        touchSaw();
    } else if (layer == layers::Rocket || layer == layers::RocketLaser) {
        touchRocket(touched);
    } else if (layer == layers::EnemyFlame) {
        FlameDamageCheck();
    }
}

bool Player::pickUp(Object& item) {
    const Layer layer = item.layer();
    if (layer == layers::Coin) {
        collectCoin();
    } else if (layer == layers::ItemShield) {
        OK_ItemShield = true;
        GM->AS_respwan->play();
        GM->Eff_shieldOn->show();
        GM->get<QuestManager>().Check_SecretQuest(SecretQuest::Shields);
    } else if (layer == layers::ItemHp) {
        GM->AS_respwan->play();
        GM->Eff_HpItem->reshow();
        GM->Item_Hp();
    } else if (layer == layers::ItemBomb) {
        collectBomb();
    } else if (layer == layers::ItemPow) {
        PowerupShotStart();
    } else {
        return false;
    }
    // Reached only when a branch has recognised the layer; anything else stays visible and is left
    // for ContactCheck to judge.
    item.hide();
    return true;
}

void Player::collectCoin() {
    GM->AS_getCoin->play();
    ++GM->NUM_earnedCoins;
    if (GM->NUM_GetCoinsMission <= 0) return;

    // The return above keeps the divisor positive. With 30 of 40 coins the percentage is 75, and
    // the tick appears once it reaches bonusMission3.
    const float percent = static_cast<float>(GM->NUM_earnedCoins) / static_cast<float>(GM->NUM_GetCoinsMission) * 100;
    if (percent >= static_cast<float>(GM->bonusMission3) && GM->NUM_gameMode == 0 && !GM->OK_raid) {
        GM->TXT_CollectCoins->object().child(PlayHud::missionTick).show();
    }
    GM->TXT_CollectCoins->setText(percentReadout(percent));
}

void Player::collectBomb() {
    GM->AS_respwan->play();
    GM->Eff_bombGet->reshow();
    GM->gainBomb();
}

void Player::touchProjectile(Object& projectile) {
    const Bullet& record = projectile.get<Bullet>();
    projectile.hide();
    if (OK_ItemShield) {
        ShieldItemOff();
    } else {
        // In endless mode the bullet's own Atk is ignored and 30 is the base.
        lose(scaledDamage(record.Atk, 30));
    }
    // With the bar empty these effects are left out, because PlayerDestroy sets off its own
    // explosion. A hit taken by the item shield still shows them.
    if (GM->Slider_playerHp->value() > 0) {
        if (record.Num_hitEff >= 1) GetDamageEff(record.Num_hitEff);
        if (projectile.layer() == layers::EnemyMissile) explode(MissileBlast, projectile.position());
    }
    reactOrDie();
}

void Player::touchEnemy() {
    if (OK_ItemShield) {
        ShieldItemOff();
    } else {
        // For the next second ContactCheck turns away further hits, so brushing several enemies at
        // once costs hit points only once.
        shieldFor(1);
        lose(scaledDamage(6, 80));
    }
    reactOrDie();
}

void Player::touchMine(Object& trigger) {
    if (OK_ItemShield) {
        ShieldItemOff();
    } else {
        GM->Slider_playerHp->setValue(0);
        PlayerDestroy();
    }
    // The trigger is a child of the mine, whose Enemy sits on the parent. The mine is spent
    // whether or not the shield held.
    trigger.parent()->get<Enemy>().spendMine();
}

void Player::touchSaw() {
    if (OK_ItemShield) return ShieldItemOff();
    GM->Slider_playerHp->setValue(0);
    // Until the kill comes due the bar already reads zero, so another damaging hit in that time
    // reaches PlayerDestroy first through reactOrDie.
    callAfter<&Player::PlayerDestroy>(0.1F);
}

void Player::touchRocket(Object& rocket) {
    rocket.hide();
    if (!OK_ItemShield) {
        GM->Slider_playerHp->setValue(0);
        return PlayerDestroy();
    }
    GM->AS_playerDamage->play();
    buzz(50);
    ShieldItemOff();
    if (rocket.layer() == layers::Rocket) explode(DeathBlast, rocket.position());
    shakeCamera(1, Vec3{0.5F}, 10, 30);
}

void Player::FlameDamageCheck() {
    // Repeats ContactCheck's guards, since this method is public and can be called without passing
    // through it.
    if (!planeInPlay() || OK_shield) return;
    if (OK_ItemShield) return ShieldItemOff();
    // Flame does not go through scaledDamage, so the number of destroyed enemies has no effect on
    // it, even in endless mode.
    lose(2 * stageFactor(GM->NUM_currentLevel, GM->NUM_currentDifficulty));
    reactOrDie();
}

void Player::DamageCheck(float enemyAtk) {
    lose(scaledDamage(enemyAtk, 40));
    reactOrDie();
}
