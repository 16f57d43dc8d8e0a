/*
 * Arms the beetle in two layers: shell armour and mortars that are in place from the start, and
 * pods, a spiral gun and side mortars that are stowed or hidden for later. They land in the slot
 * array under B's enumerators, and the array has to be resized before the first std::tie.
 */
#include "bosses/stage/enemy_boss08.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The volcano's furnace beetle. It sprays embers, and without its shell it wheels out spirals of fire.
void bosses::crucible(Object& self) {
    using B = EnemyBoss08;
    auto& boss = self.add<B>();
    const Rig rig(boss,
                  {.art = "crucible", .hitPoints = 1550, .pictureY = 59, .hitBox = {460, 540}, .reach = {240, 220}});
    rig.core(boss, 130, {38, 133});
    rig.exhausts({70, -366}, 1.2F);

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) = rig.pair({"crucible_armour",
                                                                    {218, -127},
                                                                    {290, 340},
                                                                    450,
                                                                    {"", {-28, 0}},
                                                                    {.shot = bullet::Ember,
                                                                     .burst = 9,
                                                                     .spacing = 0.14F,
                                                                     .rest = 1.8F,
                                                                     .delay = 3,
                                                                     .stagger = 1.5F,
                                                                     .swing = 34}});
    std::tie(slot[B::LeftPod], slot[B::RightPod]) =
        stowed(rig.pair({"pod_cannon",
                         {340, 170},
                         {130, 150},
                         200,
                         {"", {0, 100}},
                         {.shot = bullet::Comet, .burst = 2, .rest = 2.4F, .stagger = 1.3F, .aimed = true}}));

    // Grouping turns the pair into one object, so a single slot holds both mortars and one show or
    // hide acts on the two together.
    slot[B::FirstGun] = rig.groupOf(
        rig.guns({"mortar", {150, 130}, 0.85F},
                 {.shot = bullet::Sun, .spacing = 0.8F, .rest = 4.4F, .delay = 4.5F, .stagger = 2.6F, .aimed = true}));
    // The y of 130 is the number given to rig.core above, so the spiral starts at the core; change
    // the two together.
    slot[B::SecondGun] =
        rig.gun({"", {0, 130}},
                {.shot = bullet::Spark, .burst = 12, .spacing = 0.22F, .rest = 1.2F, .ways = 5, .spin = 48})
            .hide();
    // It is the group that gets hidden, not the mortars, so showing the slot's object is enough to
    // bring both back.
    slot[B::SideGuns] =
        rig.groupOf(rig.guns({"mortar", {176, -100}},
                             {.shot = bullet::Cluster, .spacing = 0.7F, .rest = 4, .delay = 2, .stagger = 2.2F}))
            .hide();
}
