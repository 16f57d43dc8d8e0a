/*
 * Builds the raid boss with four alternative weapon sets, one list per type, plus a central turret
 * and two flame jets. The sets reuse the same wing positions, so two of them shown together would
 * overlap.
 */
#include "bosses/modes/enemy_boss_raid_01.h"
#include "scene/templates/bosses/bars.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"
#include "scene/templates/bosses/support.h"

/// The raid's three-headed dragon. Its 4,000 hit points scale to the 27,200 that the raid counts against.
void bosses::hydra(Object& self) {
    using B = EnemyBossRaid_01;
    auto& boss = self.add<B>();
    const Rig rig(
        boss,
        {.art = "hydra", .hitPoints = 4000, .coins = 50, .pictureY = -26, .hitBox = {720, 520}, .reach = {360, 220}});
    rig.burningCore(-40);
    rig.exhausts({84, -330}, 1.2F);
    addPhaseBars(boss);

    // Flattens two pairs to left, right, left, right, so in types 0 and 1 entries 0 and 1 sit at
    // the wing tips, 2 and 3 at the roots.
    const auto both = [](const Pair& first, const Pair& second) {
        return Refs<Object>{first.first, first.second, second.first, second.second};
    };
    const Vec2 wingTip{440, -170};
    const Vec2 wingRoot{310, -130};
    const Vec2 jaws{326, 330};
    boss.OBJ_weaponType0 = both(
        stowed(rig.guns({"twin", wingTip},
                        {.shot = bullet::Rice, .burst = 4, .rest = 2.2F, .delay = 3, .stagger = 1.4F, .aimed = true})),
        stowed(rig.guns({"fan", wingRoot},
                        {.shot = bullet::Ball, .burst = 2, .rest = 2.6F, .delay = 4, .ways = 3, .spread = 26})));
    boss.OBJ_weaponType1 = both(
        stowed(rig.guns({"gatling", wingTip},
                        {.shot = bullet::Ember, .burst = 8, .rest = 2.2F, .delay = 2.5F, .angle = 10, .swing = 26})),
        stowed(rig.guns({"mortar", wingRoot},
                        {.shot = bullet::Shell, .rest = 3.4F, .delay = 3, .stagger = 1.8F, .aimed = true})));

    const auto [leftFan, rightFan] =
        stowed(rig.guns({"fan", {150, -40}}, {.shot = bullet::Pearl, .burst = 9, .spacing = 0.1F, .borrowed = true}));
    // Entry 1 is null, so a loop over the list has to test before use. The fans in 2 and 3 are the
    // very objects that OBJ_weaponType2 starts with, so hiding them through one list affects the
    // other.
    boss.OBJ_weapon = {rig.node({0, -40}), nullptr, leftFan, rightFan};
    boss.OBJ_weaponType2 = {
        leftFan, rightFan,
        rig.groupOf(rig.guns({"cannon", wingTip}, {.shot = bullet::Comet, .rest = 4, .stagger = 2, .aimed = true}))
            .hide()};

    // std::tie assigns to elements and never adds any, so the list must already hold four. Here
    // the roots come first, the reverse of types 0 and 1.
    std::tie(boss.OBJ_weaponType3[0], boss.OBJ_weaponType3[1]) = stowed(rig.guns(
        {"orb", wingRoot},
        {.shot = bullet::Spark, .burst = 2, .spacing = 0.35F, .rest = 2.8F, .stagger = 1.6F, .ways = 9, .spin = 25}));
    std::tie(boss.OBJ_weaponType3[2], boss.OBJ_weaponType3[3]) = stowed(
        rig.guns({"twin", wingTip}, {.shot = bullet::Arrow, .burst = 3, .rest = 2.6F, .stagger = 1.5F, .aimed = true}));

    Object& turret = rig.idleGun({"battery", {0, 110}, 0.8F});
    Object& launcher = rig.groupOf(rig.guns({"missiles", {74, 110}, 0.7F},
                                            {.shot = missile::Booster, .burst = 4, .spacing = 0.5F, .borrowed = true}));
    // The launcher is hidden on its own, so the turret can be shown without it.
    launcher.hide().setParent(turret);
    boss.OBJ_mainWeapon = {turret, launcher};
    // The left jet is the right one mirrored, at {-326, 330}.
    boss.OBJ_fireWeapon = {addFlameBreath(rig.node({-jaws.x, jaws.y}).hide()), addFlameBreath(rig.node(jaws).hide())};
}
