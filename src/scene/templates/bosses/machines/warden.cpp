/*
 * Builds the watch station from a Rig and stores its weapons in the slots of EnemyBoss05. Four
 * shield parts, two turrets and the missile launchers start shown, while the side guns and the
 * upper turret's two muzzles start hidden. Slots must be sized before they are filled, and the
 * turret made before its muzzles are attached.
 */
#include "bosses/stage/enemy_boss05.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The city's watch station: four shield plates on a ring, two sentry turrets, and fans of missiles.
void bosses::warden(Object& self) {
    using B = EnemyBoss05;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "warden", .hitPoints = 1300, .pictureY = -29, .hitBox = {420, 480}});
    rig.core(boss, 0, {44, 3});

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::FirstLeft], slot[B::FirstRight]) = rig.pair(
        {"warden_visor",
         {226, 229},
         {250, 230},
         240,
         {"", {84, 82}},
         {.shot = bullet::Bolt, .burst = 2, .rest = 2.2F, .delay = 3, .stagger = 1.2F, .ways = 3, .spread = 22}});
    // With the visors below the centre and these above it, four separate enemies of 240 hit points
    // each surround the hull.
    std::tie(slot[B::SecondLeft], slot[B::SecondRight]) = rig.pair(
        {"warden_armour",
         {267, -209},
         {250, 250},
         240,
         {"", {-10, 8}},
         {.shot = bullet::Halo, .spacing = 0.35F, .rest = 3.6F, .delay = 4.5F, .stagger = 2, .ways = 8, .spin = 15}});

    slot[B::SlowTurret] =
        rig.gun({"cannon", {0, 300}, 1.15F}, {.shot = bullet::Needle, .burst = 3, .rest = 2.8F, .delay = 4});
    slot[B::Turret] = rig.idleGun({"twin", {0, -290}, 1.1F});
    slot[B::OpenGun] = rig.gun({"", {0, -200}}, {.shot = bullet::Ball, .rest = 2, .ways = 2, .spread = 16}).hide();
    slot[B::EnragedGun] =
        rig.gun({"", {0, -200}}, {.shot = bullet::Star, .burst = 2, .rest = 1.8F, .ways = 4, .spread = 18}).hide();
    // The muzzles stand 90 pixels from the turret's pivot and, as its children, follow its
    // turning. Hiding the turret would also switch them off.
    slot[B::OpenGun]->setParent(*slot[B::Turret]);
    slot[B::EnragedGun]->setParent(*slot[B::Turret]);

    std::tie(slot[B::LeftGun], slot[B::RightGun]) =
        stowed(rig.guns({"twin", {390, 0}}, {.shot = bullet::Twin, .spacing = 0.3F, .rest = 2.8F, .stagger = 1.5F}));
    // Not stowed, unlike the side guns above: the launchers are out from the start.
    std::tie(slot[B::LeftLauncher], slot[B::RightLauncher]) =
        rig.guns({"missiles", {120, 150}, 0.9F},
                 {.shot = missile::Dumbfire, .burst = 5, .spacing = 0.22F, .rest = 2.6F, .borrowed = true});
}
