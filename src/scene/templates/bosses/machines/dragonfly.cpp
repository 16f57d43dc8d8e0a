/*
 * Builds the gunship's weapons and files them under B's slot enumerators. Wing armour and the
 * first chin gun are there from the start, while the pods, second chin gun and side guns wait
 * stowed or hidden.
 */
#include "bosses/stage/enemy_boss03.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The forest's gunship: strafing runs, snaking shots and the first homing missiles.
void bosses::dragonfly(Object& self) {
    using B = EnemyBoss03;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "dragonfly", .hitPoints = 1200, .pictureY = -36, .hitBox = {300, 500}});
    rig.core(boss, 6, {34, 9});
    rig.spinners("rotor", {356, -206}, 700, depth::Core);

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) =
        rig.pair({"dragonfly_armour",
                  {382, 99},
                  {300, 170},
                  340,
                  {"", {-52, 140}},
                  {.shot = bullet::Snake, .burst = 3, .rest = 3, .delay = 3, .stagger = 1.4F}});
    std::tie(slot[B::LeftPod], slot[B::RightPod]) =
        stowed(rig.pair({"pod_rockets",
                         {330, 65},
                         {130, 130},
                         160,
                         {"", {0, 90}},
                         {.shot = missile::Tracker, .spacing = 0.5F, .rest = 4.5F, .stagger = 2.4F}}));

    // Both chin guns use this one mount, so trading FirstGun for SecondGun changes the pattern,
    // from 5 aimed shots to 14 swinging ones, while the gatling seems to stay in place.
    const Mount chin{"gatling", {0, 270}};
    slot[B::FirstGun] =
        rig.gun(chin, {.shot = bullet::Rice, .burst = 5, .spacing = 0.12F, .rest = 2.2F, .delay = 4, .aimed = true});
    slot[B::SecondGun] =
        rig.gun(chin, {.shot = bullet::Pearl, .burst = 14, .spacing = 0.13F, .rest = 1, .swing = 50}).hide();
    // The pair is grouped because the slot has room for a single object.
    slot[B::SideGuns] =
        rig.groupOf(rig.guns({"twin", {180, 168}, 0.9F},
                             {.shot = bullet::Drop, .burst = 2, .rest = 2.6F, .stagger = 1.4F, .aimed = true}))
            .hide();
}
