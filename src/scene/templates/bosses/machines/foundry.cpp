/*
 * Builds the press with its armour, saws, pods and rail gun. The centre is prepared in two states,
 * a capped dummy and a hidden rail, and the two central slots that go with it start hidden as
 * well.
 */
#include "bosses/stage/enemy_boss11.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The factory's press. Its saws throw sparks that bounce, and its rail gun wakes when the first saw is lost.
void bosses::foundry(Object& self) {
    using B = EnemyBoss11;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "foundry", .hitPoints = 1900, .pictureY = -18, .hitBox = {540, 500}});
    rig.core(boss, -50, {40, -47});
    rig.spinners("gear", {290, -200}, 50, depth::Under);

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) = rig.pair(
        {"foundry_armour",
         {400, 110},
         {210, 260},
         500,
         {"", {0, 190}},
         {.shot = bullet::Ricochet, .burst = 2, .spacing = 0.3F, .rest = 3, .delay = 3, .stagger = 1.7F, .angle = 35}});
    const auto [leftSaw, rightSaw] = rig.spinners("saw", {400, 220}, 520, depth::Gun);
    // The saws become children of the armour, so each goes along when its side is moved or hidden.
    // This has to follow the std::tie that fills the two slots.
    leftSaw->setParent(*slot[B::LeftArmour]);
    rightSaw->setParent(*slot[B::RightArmour]);
    std::tie(slot[B::LeftPod], slot[B::RightPod]) = stowed(rig.pair(
        {"pod_cannon",
         {400, 140},
         {130, 150},
         230,
         {"", {0, 100}},
         {.shot = bullet::Spark, .burst = 3, .rest = 2.2F, .stagger = 1.3F, .ways = 3, .spread = 22, .aimed = true}}));

    const Vec2 press{0, 168};
    // Cap and rail share the press point, so one can replace the other. FirstGun fires from 152
    // further forward (320 - 168).
    boss.OBJ_MainFakeWeapon = rig.idleGun({"capped", press});
    boss.OBJ_MainWeapon = rig.idleGun({"rail", press}).hide();
    slot[B::FirstGun] =
        rig.gun({"", {0, 320}},
                {.shot = bullet::Bolt, .burst = 3, .spacing = 0.2F, .rest = 1.4F, .ways = 7, .spread = 17, .swing = 9})
            .hide();
    const Pair rivetGuns = rig.guns(
        {"gatling", {196, 70}},
        {.shot = bullet::Rice, .burst = 12, .spacing = 0.15F, .rest = 1.2F, .ways = 2, .spread = 36, .swing = 32});
    // One group holds the two rivet guns and the laser, so a single slot switches three weapons.
    slot[B::SecondGun] = rig.group({rivetGuns.first, rivetGuns.second, rig.laser({"", {0, 320}}, {.rest = 3})}).hide();
}
