/*
 * Builds the icebreaker and fills one list of weapon slots, indexed by the names in EnemyBoss04.
 * Tusks, track guards and the bare turret start shown; mortars, pods and the two turret muzzles
 * start hidden. The muzzles are made on the boss and moved under the turret at the end, once both
 * sides of that link exist.
 */
#include "bosses/stage/enemy_boss04.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The snow's icebreaker: tusks first, then track guards, then a turret that follows the plane.
void bosses::mammoth(Object& self) {
    using B = EnemyBoss04;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "mammoth", .hitPoints = 1200, .pictureY = 2, .hitBox = {520, 460}});
    rig.core(boss, -76, {36, -73});
    // Each call makes a mirrored pair, here at x = -70 and 70. The next adds a weaker pair further
    // out, with flames of 2.6 * 0.8 = 2.08.
    rig.exhausts({70, -336});
    rig.exhausts({160, -320}, 0.8F);

    auto& slot = boss.OBJ_weapon;
    // The slots are assigned by index, so the list needs its full length before the first
    // std::tie.
    slot.resize(B::SlotCount);
    std::tie(slot[B::FirstLeft], slot[B::FirstRight]) = rig.pair(
        {"mammoth_tusk",
         {179, 309},
         {150, 300},
         230,
         {"", {-13, -110}},
         {.shot = bullet::Shard, .burst = 2, .rest = 2.2F, .delay = 3, .stagger = 1.2F, .ways = 3, .spread = 24}});
    std::tie(slot[B::SecondLeft], slot[B::SecondRight]) =
        rig.pair({"mammoth_armour",
                  {392, -52},
                  {190, 420},
                  260,
                  {"", {-32, 46}},
                  {.shot = bullet::Brake, .burst = 2, .rest = 3, .delay = 4.5F, .stagger = 1.6F, .aimed = true}});
    std::tie(slot[B::LeftGun], slot[B::RightGun]) = stowed(
        rig.guns({"mortar", {190, 66}}, {.shot = bullet::Shell, .spacing = 0.6F, .rest = 2.6F, .stagger = 1.4F}));
    std::tie(slot[B::LeftPod], slot[B::RightPod]) =
        stowed(rig.pair({"pod_cannon",
                         {350, -60},
                         {130, 150},
                         170,
                         {"", {0, 100}},
                         {.shot = bullet::Wave, .spacing = 0.4F, .rest = 2.8F, .stagger = 1.5F}}));

    const Vec2 prow{0, 150};
    // An idle gun has a picture but no firing pattern; the shots come from the two muzzles
    // parented to it below.
    slot[B::Turret] = rig.idleGun({"battery", prow});
    slot[B::OpenGun] =
        rig.gun({"", {0, 280}},
                {.shot = bullet::Slug, .burst = 2, .spacing = 0.22F, .rest = 1.6F, .ways = 3, .spread = 18})
            .hide();
    slot[B::EnragedGun] =
        rig.gun({"", {0, 280}},
                {.shot = bullet::Shard, .burst = 3, .spacing = 0.2F, .rest = 1.4F, .ways = 5, .spread = 21})
            .hide();
    // Both muzzles lie 130 pixels below the turret's pivot. As its children they swing round with
    // it, where on the boss they would stay put while the turret turned.
    slot[B::OpenGun]->setParent(*slot[B::Turret]);
    slot[B::EnragedGun]->setParent(*slot[B::Turret]);
}
