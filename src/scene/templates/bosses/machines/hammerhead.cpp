/*
 * Builds the boss with a rig and two guns, then, once the rig exists, hands it the Enemy's health
 * slider and a body sprite.
 */
#include "bosses/modes/enemy_boss_mode_01.h"
#include "scene/templates/bosses/dressing.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"
#include "world/enemies/enemy.h"

/// The special mission's quarry. The boss restarts its guns whenever it surfaces, so each has a single barrel.
void bosses::hammerhead(Object& self) {
    auto& boss = self.add<EnemyBossMode_01>();
    const Rig rig(boss, {.art = "hammerhead", .hitPoints = 1900, .pictureY = -75, .hitBox = {620, 520}});
    rig.exhausts({160, -160});
    boss.OBJ_weapone = {
        rig.gun({"battery", {0, 240}, 0.8F},
                {.shot = bullet::Shell, .burst = 2, .spacing = 0.4F, .rest = 1.3F, .aimed = true}),
        rig.gun({"orb", {0, 10}}, {.shot = bullet::Pearl, .burst = 24, .spacing = 0.07F, .rest = 0.8F, .spin = 290})};
    boss.slider_bossHp = self.get<Enemy>().hpSlider;
    boss.Ren_boss = self.findBelow<Sprite>();
    // SameTint copies the body's colour, alpha included, so the guns fade with the boss. Each gun
    // must have a child called Picture that carries a Sprite.
    for (const auto& gun : boss.OBJ_weapone) gun->findChild("Picture")->add<SameTint>(*boss.Ren_boss);
}
