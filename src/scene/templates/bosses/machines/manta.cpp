/*
 * Builds the flying boat from a Rig and puts its weapons into the slots of EnemyBoss01. Only the
 * two armour parts start shown; each other weapon is made hidden and waits to be switched on.
 */
#include "bosses/stage/enemy_boss01.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The islands' flying boat: plain fans, and one ring at the end.
void bosses::manta(Object& self) {
    using B = EnemyBoss01;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "manta", .hitPoints = 1100, .pictureY = -53, .hitBox = {500, 380}});
    rig.core(boss, 0, {38, 3});
    rig.exhausts({92, -226});

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) =
        rig.pair({"manta_armour",
                  {398, -46},
                  {270, 250},
                  300,
                  {"", {-90, 180}},
                  {.shot = bullet::Rice, .burst = 3, .rest = 1.4F, .delay = 3, .stagger = 1.5F, .aimed = true}});
    // This gun, MainGun and EnragedGun all stand at {0, 134}. Just one should be shown at a time,
    // or their pictures would lie on each other.
    slot[B::ArmouredGun] =
        rig.gun({"fan", {0, 134}}, {.shot = bullet::Ball, .rest = 1.5F, .delay = 3.5F, .ways = 3, .spread = 28}).hide();
    slot[B::MainGun] =
        rig.gun({"fan", {0, 134}}, {.shot = bullet::Pearl, .burst = 2, .rest = 1.1F, .ways = 5, .spread = 22}).hide();
    // The pair shares one slot through a holder. Hiding the holder leaves both guns switched on
    // beneath it, so showing it brings out the two together.
    slot[B::OpenGuns] =
        rig.groupOf(rig.guns({"twin", {204, -70}},
                             {.shot = bullet::Drop, .burst = 2, .rest = 1.6F, .stagger = 1.6F, .aimed = true}))
            .hide();
    slot[B::EnragedGun] =
        rig.gun({"orb", {0, 134}},
                {.shot = bullet::Ball, .burst = 2, .spacing = 0.3F, .rest = 0.7F, .ways = 10, .spin = 22})
            .hide();
}
