/*
 * Builds the walker from a Rig and fills the slots of EnemyBoss02. The claws, the sting's first
 * gun and the steady gun start shown, with delays of 3, 4 and 5. The sting's later weapons and the
 * side guns start hidden.
 */
#include "bosses/stage/enemy_boss02.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"

/// The desert's walker. Its claws spit curving shots, and its sting turns into a laser.
void bosses::scorpion(Object& self) {
    using B = EnemyBoss02;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "scorpion", .hitPoints = 1150, .pictureY = -49, .hitBox = {340, 460}});
    rig.core(boss, 52, {38, 55});

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) =
        rig.pair({"scorpion_armour",
                  {353, 281},
                  {200, 280},
                  320,
                  {"", {-31, 80}},
                  {.shot = bullet::HookLeft, .burst = 4, .rest = 2.2F, .delay = 3, .stagger = 1.4F, .angle = -10}});
    // An empty object at the same height as the core, which gives the boss a point to work from
    // without a picture.
    slot[B::Anchor] = rig.node({0, 52});

    // Three slots use this one point, so the sting seems to change its weapon when one is hidden
    // and the next shown. Move them together.
    const Vec2 sting{0, -150};
    slot[B::ArmouredGun] =
        rig.gun({"cannon", sting}, {.shot = bullet::Arrow, .burst = 2, .rest = 2.4F, .delay = 4, .aimed = true});
    slot[B::OpenGun] =
        rig.gun({"fan", sting},
                {.shot = bullet::Arrow, .burst = 2, .rest = 1.9F, .ways = 3, .spread = 20, .aimed = true})
            .hide();
    slot[B::EnragedGun] = rig.laser({"laser", sting}, {.rest = 2.4F, .aimed = true}).hide();
    slot[B::SteadyGun] =
        rig.gun({"", {0, 290}}, {.shot = bullet::Ball, .rest = 3.4F, .delay = 5, .ways = 4, .spread = 30});
    slot[B::SideGuns] =
        rig.groupOf(
               rig.guns({"gatling", {124, 30}},
                        {.shot = bullet::Pellet, .burst = 5, .spacing = 0.2F, .rest = 1.8F, .angle = -14, .swing = 26}))
            .hide();
}
