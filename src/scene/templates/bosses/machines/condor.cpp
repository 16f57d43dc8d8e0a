/*
 * Sets up the bird's wings, fledgling and nose guns as entries of a single slot array, indexed by
 * B's enumerators. The resize comes first, since the lines after it write to elements that must
 * already exist.
 */
#include "bosses/stage/enemy_boss06.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The canyon's bird of prey. It beats fans of bullets to and fro, and its fledgling flies before it.
void bosses::condor(Object& self) {
    using B = EnemyBoss06;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "condor", .hitPoints = 1400, .pictureY = -4, .hitBox = {440, 420}});
    rig.core(boss, -10, {38, -4});

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) = rig.pair({"condor_armour",
                                                                    {368, 14},
                                                                    {240, 260},
                                                                    400,
                                                                    {"", {-48, 120}},
                                                                    {.shot = bullet::Petal,
                                                                     .burst = 2,
                                                                     .rest = 2.4F,
                                                                     .delay = 3.5F,
                                                                     .stagger = 1.3F,
                                                                     .ways = 3,
                                                                     .spread = 20,
                                                                     .aimed = true}});
    // The fledgling comes from the same rig as the armour and has a slot of its own. At y 540 it
    // sits 210 beyond the point at 330 from which the fans fire.
    slot[B::SubBoss] = rig.part(
        {"condor_fledgling",
         {0, 540},
         {260, 130},
         420,
         {"", {0, 110}},
         {.shot = bullet::Arrow, .burst = 2, .rest = 2.6F, .delay = 5, .ways = 2, .spread = 26, .aimed = true}});

    // Both fans fire from the same point and differ in shot and rhythm: 9 pearls 0.11 apart
    // against 11 petals 0.08 apart. Neither is hidden.
    slot[B::FirstFan] =
        rig.gun({"", {0, 330}}, {.shot = bullet::Pearl, .burst = 9, .spacing = 0.11F, .rest = 2.2F, .borrowed = true});
    slot[B::SecondFan] =
        rig.gun({"", {0, 330}}, {.shot = bullet::Petal, .burst = 11, .spacing = 0.08F, .rest = 2.2F, .borrowed = true});
    // An idle gun takes a mount and no shot settings, so this slot has no firing pattern of its
    // own.
    slot[B::MainWeapon] = rig.idleGun({"fan", {0, 186}, 0.8F});
}
