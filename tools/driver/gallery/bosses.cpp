/*
 * Defines the `bosses` tour, which meets one boss after another and shows each at chosen moments
 * of its fight. A stage boss goes from armoured to open to enraged, with the changes forced by
 * `stripArmour` and by setting its health bar.
 */
#include "core/game_mnger.h"
#include "driver/boss_fight.h"
#include "driver/gallery/gallery.h"

namespace driver::gallery {
namespace {

/// Neither can hurt the other, so the boss stays as it is put.
Boss& poseBoss(Guide& game, std::string_view name, int stage) {
    game.pilot.invulnerable = true;
    Boss& boss = meetBoss(game, name, stage, 1);
    // The plane's own shots do nothing now, but `stripArmour` still works because it deals its
    // damage directly.
    game.gm().NUM_playerAtk = game.gm().NUM_playerAtkMissile = 0;
    return boss;
}

void showStageBoss(Guide& game, const std::string& name, int stage) {
    Boss& boss = poseBoss(game, name, stage);
    game.show(name + "-armoured", 6.5F);
    stripArmour(game, boss);
    game.show(name + "-open", 4);
    // The boss of stage 1 is shown in two states only.
    if (stage == 1) return;
    // Leaves 40 percent: a bar of 1000 drops to 400.
    boss.hpSlider->setValue(boss.hpSlider->maxValue() * 0.4F);
    game.show(name + "-enraged", 4.5F);
}

const Tour bossesTour("bosses", Save::Late, [](Guide& game) {
    showStageBoss(game, "boss01_level1", 1);
    // Boss 1 is met in stage 10 and boss 14 in stage 140.
    for (int number = 1; number <= 14; ++number) showStageBoss(game, stageBossName(number), 10 * number);

    poseBoss(game, "mission", 35);
    game.show("mission-dived", 5).show("mission-surfaced", 7);

    Boss& raid = poseBoss(game, "raid", 30);
    game.show("raid-whole", 6);
    raid.hpSlider->setValue(raid.hpSlider->maxValue() * 0.6F);
    game.show("raid-wounded", 5);
});

}  // namespace
}  // namespace driver::gallery
