/*
 * Equips the boss component with its armour, guns and wreckage, built through a Rig and stored in
 * the slots that B's enumerators index. The slots are sized before anything is written to them,
 * because std::tie binds references to existing elements.
 */
#include "bosses/stage/enemy_boss01_level1.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// A twin-boom bomber whose engines are its armour. Slow, wide shots that teach the shape of a boss fight.
void bosses::buzzard(Object& self) {
    using B = EnemyBoss01_level1;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "buzzard", .hitPoints = 2600, .coins = 25, .pictureY = 1, .hitBox = {330, 440}});
    rig.core(boss, 0, {32, 3});
    rig.exhausts({0, -232});
    boss.OBJ_DestroySmoke = {rig.fire({0, 40}), rig.fire({-245, -4})};

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) =
        rig.pair({"buzzard_armour",
                  {262, 1},
                  {170, 290},
                  420,
                  {"", {-17, 170}},
                  {.shot = bullet::Ball, .burst = 3, .rest = 1.2F, .delay = 3, .stagger = 1.4F, .aimed = true}});

    const Mount nose{"cannon", {0, 142}, 1.25F};
    slot[B::MainGun] = rig.node(nose.at);
    slot[B::OpenGun] =
        rig.gun(nose, {.shot = bullet::Pearl, .burst = 8, .spacing = 0.11F, .rest = 0.6F, .swing = 40}).hide();
    boss.OBJ_mainWeapon = {rig.idleGun({"capped", nose.at, 0.85F}), rig.node(nose.at).hide()};
    // The chain is MainGun, then the Bared node, then OpenGun. Bared and OpenGun are hidden
    // separately, so the gun appears once both are shown; the capped gun isn't put into the chain.
    slot[B::OpenGun]->setParent(*boss.OBJ_mainWeapon[B::Bared]);
    boss.OBJ_mainWeapon[B::Bared]->setParent(*slot[B::MainGun]);
    boss.OBJ_DestroyMainGun = rig.idleGun({"wreck", nose.at}).hide();

    std::tie(slot[B::LeftHardGun], slot[B::RightHardGun]) = stowed(rig.guns(
        {"twin", {116, 14}, 0.85F}, {.shot = bullet::Rice, .burst = 2, .rest = 1.4F, .stagger = 1.3F, .aimed = true}));
}
