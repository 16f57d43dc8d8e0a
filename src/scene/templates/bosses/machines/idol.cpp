/*
 * Builds the stone god in one pass. EnemyBoss09 is added first, because Rig needs a boss to dress
 * with hull and core. What the rig then makes is sorted into the boss's three weapon lists. The
 * first phase's weapons and the hull gun start shown. The rest is built at the same time but
 * hidden, so a later change of phase only has to switch objects.
 */
#include "bosses/stage/enemy_boss09.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"
#include "world/guns/enemy_fire.h"

/// The ruins' stone god. Serpents take the place of its hands, and in its rage its ear discs sweep the sky.
void bosses::idol(Object& self) {
    using B = EnemyBoss09;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "idol", .hitPoints = 1650, .pictureY = -67, .hitBox = {420, 520}, .reach = {240, 220}});
    rig.core(boss, -156, {40, -153});

    // Each hand is an enemy of its own with 470 hit points. The x of 386 is a distance from the
    // centre line, so the left hand stands at -386 and the right one at 386.
    const auto [leftHand, rightHand] = rig.pair({"idol_armour",
                                                 {386, 189},
                                                 {220, 240},
                                                 470,
                                                 {"", {22, -33}},
                                                 {.shot = bullet::Seed,
                                                  .burst = 2,
                                                  .spacing = 0.22F,
                                                  .rest = 1.9F,
                                                  .delay = 3,
                                                  .stagger = 1.15F,
                                                  .ways = 5,
                                                  .spread = 20,
                                                  .aimed = true}});
    // At 40 degrees a second a turn takes 360 / 40 = 9 seconds, and the two turn opposite ways.
    // They are pictures only, with neither hit points nor a gun, yet they belong to the first
    // phase's list.
    const auto [leftBangle, rightBangle] = rig.spinners("gear", {400, 130}, 40, depth::Gun, 0.6F);
    boss.OBJ_weaponPhase1 = {leftHand, rightHand, leftBangle, rightBangle};

    const auto [leftSerpent, rightSerpent] =
        stowed(rig.pair({"idol_serpent",
                         {400, 170},
                         {140, 160},
                         220,
                         {"", {0, 90}},
                         {.shot = bullet::Snake, .burst = 4, .rest = 2.8F, .stagger = 1.7F, .aimed = true}}));
    boss.OBJ_weaponPhase2 = {leftSerpent, rightSerpent};

    auto& main = boss.OBJ_weaponMain;
    // Entries are filled by index below, so the list must have its length first, and EnragedGun
    // has to stay the highest index used.
    main.resize(B::EnragedGun + 1);
    main[B::OpenWeapon] =
        rig.gun({"", {0, -156}},
                {.shot = bullet::Star, .burst = 3, .spacing = 0.3F, .rest = 1.5F, .ways = 14, .spin = 16})
            .hide();
    main[B::HullGun] =
        rig.gun({"", {0, 200}}, {.shot = bullet::Bubble, .spacing = 0.5F, .rest = 3.4F, .delay = 2, .aimed = true});
    // The gun object stays shown and just its EnemyFire is off, so it is woken by enabling that
    // component, not by show().
    main[B::HullGun]->get<EnemyFire>().setEnabled(false);
    std::tie(main[B::LeftFan], main[B::RightFan]) = stowed(rig.guns(
        {"fan", {244, 40}}, {.shot = bullet::Petal, .burst = 10, .spacing = 0.07F, .rest = 0.3F, .borrowed = true}));
    // Both lasers move under one holder, so a single entry switches the pair.
    main[B::EnragedGun] = rig.groupOf(rig.lasers({"", {100, -8}}, {.rest = 4.5F, .delay = 2.5F, .angle = -14})).hide();
}
