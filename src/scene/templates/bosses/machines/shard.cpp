/*
 * Builds the crystal boss and, apart from it, the support that it calls in. Armour, pods and guns
 * come from the Rig and hang on the boss, as in a plain machine. Bombs, rockets and lasers are
 * built hidden under an ancestor of the boss, so they do not move with it. The boss keeps
 * references to both kinds.
 */
#include "bosses/stage/enemy_boss12.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"
#include "scene/templates/bosses/support.h"
#include "scene/templates/enemies/parts.h"

/// The glacier's crystal. It sheds bombs and splinters, and in its rage calls rockets and lasers down the lanes.
void bosses::shard(Object& self) {
    using B = EnemyBoss12;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "shard", .hitPoints = 2000, .pictureY = -32, .hitBox = {460, 480}});
    rig.core(boss, -50, {38, -47});

    auto& slot = boss.OBJ_weapon;
    slot.resize(B::SlotCount);
    std::tie(slot[B::LeftArmour], slot[B::RightArmour]) = rig.pair({"shard_armour",
                                                                    {380, 15},
                                                                    {230, 300},
                                                                    520,
                                                                    {"", {-30, -87}},
                                                                    {.shot = bullet::Shard,
                                                                     .burst = 3,
                                                                     .spacing = 0.24F,
                                                                     .rest = 2.2F,
                                                                     .delay = 3,
                                                                     .stagger = 1.5F,
                                                                     .ways = 12,
                                                                     .spin = 20}});
    std::tie(slot[B::LeftPod], slot[B::RightPod]) =
        stowed(rig.pair({"pod_cannon",
                         {340, -70},
                         {130, 150},
                         240,
                         {"", {0, 100}},
                         {.shot = bullet::Cluster, .spacing = 0.6F, .rest = 2.8F, .stagger = 1.6F, .aimed = true}}));

    const Vec2 prow{0, 130};
    // Two idle guns share one place: the capped one is out at the start and the rail waits hidden,
    // so exchanging them looks like one gun changing.
    boss.OBJ_MainFakeWeapon = rig.idleGun({"capped", prow});
    boss.OBJ_MainWeapon = rig.idleGun({"rail", prow}).hide();
    slot[B::FirstGun] =
        rig.gun({"", {0, 290}},
                {.shot = bullet::Needle, .burst = 4, .rest = 1.3F, .ways = 5, .spread = 19, .aimed = true})
            .hide();
    slot[B::SecondGun] =
        rig.groupOf(rig.guns({"orb", {200, 86}, 0.8F},
                             {.shot = bullet::Shard, .burst = 6, .spacing = 0.3F, .rest = 1.5F, .ways = 6, .spin = 30}))
            .hide();

    // These keep to their lanes of the screen, so they stand in the wave group and not on the boss.
    Object& lanes = *self.parent()->parent();
    // Lane positions are x values in world units, not the drawing pixels that Rig takes.
    constexpr std::array<float, 8> lane{-3, 3, 0, -4.2F, 1.5F, 4.2F, -1.5F, 2.4F};
    const auto inLane = [&](const Template& what, float x) -> Object& {
        // The holder is hidden before its content is built, so nothing in it shows until the boss
        // calls for it.
        Object& waiting = lanes.add("Support", {x, topEdge, 0}).hide();
        what(waiting);
        return waiting;
    };
    // Bombs read the table directly, so OBJ_EnemyBomb may hold eight entries at most.
    for (std::size_t i = 0; i < boss.OBJ_EnemyBomb.size(); ++i) boss.OBJ_EnemyBomb[i] = inLane(fallingBomb, lane[i]);
    for (std::size_t i = 0; i < boss.OBJ_Roket.size(); ++i)
        boss.OBJ_Roket[i] = inLane(parts::rocketStrike(false), lane[i % lane.size()]);
    for (std::size_t i = 0; i < boss.OBJ_Laser.size(); ++i)
        boss.OBJ_Laser[i] = inLane(parts::laserStrike(false), lane[i + 1]);
}
