/*
 * Assembles the black sun on a rig and sorts its weapons into one list per phase, plus one for the
 * centre and one for the main guns. Whatever a later stage needs is built up front and kept
 * hidden, stowed or unable to fire. Entries are marked by position alone, so a weapon slipped in
 * between shifts the ones behind it.
 */
#include "bosses/stage/enemy_boss14.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"
#include "scene/templates/bosses/support.h"
#include "scene/templates/enemies/parts.h"
#include "world/guns/enemy_fire.h"

/// The black sun in orbit. Behind its mask wait a lens and two moons, and its core throws spirals that cross.
void bosses::eclipse(Object& self) {
    using B = EnemyBoss14;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "eclipse", .hitPoints = 2000, .coins = 50, .pictureY = -7, .hitBox = {460, 480}});
    rig.core(boss, -60, {48, -57});
    // Escort and strikes come from helpers and not from the rig, so they aren't mounted on the
    // hull here.
    boss.OBJ_Enemy = escort("hornet", 11);
    boss.OBJ_EnemyRocket = disposable(parts::rocketStrike(true));
    boss.OBJ_EnemyLaser = disposable(parts::laserStrike(false));

    const auto [leftGuard, rightGuard] = rig.pair({"eclipse_armour",
                                                   {373, 178},
                                                   {190, 260},
                                                   260,
                                                   {"", {-43, 146}},
                                                   {.shot = bullet::HookLeft,
                                                    .burst = 4,
                                                    .rest = 2,
                                                    .delay = 3,
                                                    .stagger = 1.3F,
                                                    .ways = 2,
                                                    .spread = 30,
                                                    .angle = -12}});
    const auto [leftArray, rightArray] = rig.pair({"eclipse_array",
                                                   {456, -167},
                                                   {220, 300},
                                                   240,
                                                   {},
                                                   {.shot = bullet::Bolt,
                                                    .burst = 2,
                                                    .rest = 3,
                                                    .delay = 4.5F,
                                                    .stagger = 1.7F,
                                                    .ways = 3,
                                                    .spread = 18,
                                                    .aimed = true}});
    boss.OBJ_weaponPhase1 = {leftGuard, rightGuard, leftArray, rightArray};

    // The capped gun in the centre list and the cannon in the main list share this point, so the
    // cannon can take the cap's place. The lens's own gun comes to the same height, 246 - 50 =
    // 196.
    const Vec2 lance{0, 196};
    Object& lens = rig.part({"eclipse_lens",
                             {0, 246},
                             {190, 230},
                             300,
                             {"", {0, -50}},
                             {.shot = bullet::Halo, .burst = 2, .spacing = 0.3F, .rest = 2, .ways = 14, .spin = 14}});
    // As a child of the lens, the laser is hidden and shown along with it and needs no list entry
    // of its own.
    rig.laser({"", {0, 360}}, {.rest = 2.6F}).setParent(lens);
    // The mask, entry 2, is in view from the start. The lens in entry 1 is hidden at nearly the
    // same place, y 246 against 238, ready to be uncovered.
    boss.OBJ_weaponCenter = {rig.idleGun({"capped", lance}), lens.hide(),
                             rig.part({"eclipse_mask",
                                       {0, 238},
                                       {210, 220},
                                       300,
                                       {"", {0, 90}},
                                       {.shot = bullet::Comet,
                                        .burst = 2,
                                        .spacing = 0.22F,
                                        .rest = 2.4F,
                                        .delay = 4,
                                        .ways = 5,
                                        .spread = 21,
                                        .aimed = true}})};

    const auto [leftMoon, rightMoon] = stowed(
        rig.pair({"eclipse_moon",
                  {326, 150},
                  {150, 150},
                  220,
                  {},
                  {.shot = bullet::Twin, .burst = 2, .spacing = 0.26F, .rest = 2.6F, .stagger = 1.5F, .aimed = true}}));
    const auto [leftGun, rightGun] = stowed(
        rig.guns({"twin", {296, 4}}, {.shot = bullet::Seed, .rest = 4, .delay = 2, .stagger = 2, .aimed = true}));
    // Moons take entries 0 and 1, the twin guns 2 and 3, left before right.
    boss.OBJ_weaponPhase2 = {leftMoon, rightMoon, leftGun, rightGun};

    // Capped and live mortars use the same position, so showing the hidden group puts the guns
    // where the caps were.
    const Mount rim{"mortar", {150, 90}, 0.85F};
    boss.OBJ_weaponPhase3 = {
        rig.idleGuns({"capped", rim.at, 0.65F}),
        rig
            .groupOf(rig.guns(
                rim, {.shot = bullet::Sun, .spacing = 0.9F, .rest = 6, .delay = 3, .stagger = 3.5F, .angle = -40}))
            .hide()};

    Object& lanceGun = rig.gun({"cannon", lance}, {.shot = bullet::Bolt, .rest = 4.4F, .delay = 2, .aimed = true});
    // The cannon stays in view and just its fire is off; it needs EnemyFire enabled, not show(),
    // to join the fight.
    lanceGun.get<EnemyFire>().setEnabled(false);
    // With x at 0, left and right fall on the same point, so the pair of pearl guns at the end
    // throws two spirals from one centre. The y of -60 matches the height passed to rig.core.
    const Mount sun{"", {0, -60}};
    boss.OBJ_weaponMain = {
        rig.gun(sun, {.shot = bullet::Star, .burst = 10, .spacing = 0.34F, .rest = 1.6F, .ways = 7, .spin = 30}).hide(),
        lanceGun,
        rig.groupOf(
               rig.guns(sun, {.shot = bullet::Pearl, .burst = 8, .spacing = 0.4F, .rest = 1.8F, .ways = 5, .spin = 26}))
            .hide()};
}
