/*
 * Builds the warship's hull and fills one slot array with its weapons. The bow has two guns for
 * one point, and the pods wait stowed at the same distance from the middle as the armour. The
 * array needs its full size before the first std::tie, which assigns through references to the
 * elements.
 */
#include "bosses/stage/enemy_boss07.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The harbour's trimaran: broadsides, torpedoes, and mortar shells that burst where the plane was.
void bosses::dreadnought(Object& self) {
    using B = EnemyBoss07;
    auto& boss = self.add<B>();
    const Rig rig(boss,
                  {.art = "dreadnought", .hitPoints = 1500, .pictureY = 22, .hitBox = {320, 640}, .reach = {300, 240}});
    rig.core(boss, -60, {36, -57});
    rig.exhausts({56, -430});
    // The x of 366 is that of the armour and the pods, so this smaller pair of exhausts belongs to
    // the outer hulls.
    rig.exhausts({366, -330}, 0.8F);

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) = rig.pair({"dreadnought_armour",
                                                                    {366, 38},
                                                                    {180, 480},
                                                                    420,
                                                                    {"battery", {0, -18}, 0.8F},
                                                                    {.shot = bullet::Slug,
                                                                     .burst = 2,
                                                                     .spacing = 0.25F,
                                                                     .rest = 2.6F,
                                                                     .delay = 3,
                                                                     .stagger = 1.5F,
                                                                     .ways = 3,
                                                                     .spread = 17,
                                                                     .aimed = true}});
    std::tie(slot[B::LeftPod], slot[B::RightPod]) =
        stowed(rig.pair({"pod_rockets",
                         {366, -50},
                         {130, 130},
                         190,
                         {"", {0, 90}},
                         {.shot = missile::Torpedo, .spacing = 0.7F, .rest = 3, .stagger = 1.8F}}));

    // Shared by the battery and the mortar. They differ in mount and scale as well as shot, so the
    // swap can be seen; the mortar starts hidden.
    const Vec2 bow{0, 236};
    slot[B::FirstGun] =
        rig.gun({"battery", bow}, {.shot = bullet::Shell, .spacing = 0.5F, .rest = 3, .delay = 4.5F, .aimed = true});
    slot[B::SecondGun] =
        rig.gun({"mortar", bow, 1.2F}, {.shot = bullet::Mortar, .spacing = 0.9F, .rest = 3.4F, .aimed = true}).hide();
    // Neither this pair nor the next is hidden. The delays rise from 3 for the armour through 4.5
    // at the bow and 5 here to 7 for the twins, so the guns join in one after another.
    slot[B::SideGuns] = rig.groupOf(rig.guns(
        {"gatling", {226, -66}},
        {.shot = bullet::Pellet, .burst = 6, .spacing = 0.18F, .rest = 2.6F, .delay = 5, .angle = -8, .swing = 30}));
    slot[B::SteadyGun] = rig.groupOf(rig.guns(
        {"twin", {116, 150}, 0.7F}, {.shot = bullet::Needle, .rest = 4, .delay = 7, .stagger = 2, .aimed = true}));
}
