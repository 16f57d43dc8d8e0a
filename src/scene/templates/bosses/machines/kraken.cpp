/*
 * Builds the squid boss from a Rig around EnemyBoss10 and hands its weapons over in three lists.
 * The first holds four armour parts that start shown, the second two cannons and two rocket pods
 * that start hidden. The main list is written without index names, so the order of its entries is
 * all that tells them apart here.
 */
#include "bosses/stage/enemy_boss10.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"
#include "world/guns/enemy_fire.h"

/// The storm's squid. Two clubs swing across its front; open, it comes down close and turns a whirlpool of shots.
void bosses::kraken(Object& self) {
    using B = EnemyBoss10;
    auto& boss = self.add<B>();
    const Rig rig(boss,
                  {.art = "kraken", .hitPoints = 1700, .pictureY = -27, .hitBox = {360, 440}, .reach = {260, 200}});
    rig.core(boss, -150, {38, -147});

    const auto [leftClub, rightClub] =
        rig.pair({"kraken_shield",
                  {250, 400},
                  {180, 150},
                  200,
                  {"", {0, 80}},
                  {.shot = bullet::Drop, .burst = 5, .spacing = 0.2F, .rest = 1.7F, .delay = 3}});
    const auto [leftShell, rightShell] =
        rig.pair({"kraken_armour",
                  {325, -154},
                  {230, 230},
                  300,
                  {"", {-29, 150}},
                  {.shot = bullet::Rebound, .spacing = 0.5F, .rest = 4, .delay = 4, .stagger = 2.2F, .angle = 32}});
    boss.OBJ_weaponPhase1 = {leftClub, rightClub, leftShell, rightShell};

    const auto [leftGun, rightGun] = stowed(
        rig.guns({"cannon", {290, -150}},
                 {.shot = bullet::Seed, .spacing = 0.25F, .rest = 3.2F, .delay = 2, .stagger = 1.8F, .aimed = true}));
    // The pods sit five pixels from the cannons, at nearly the same spot. The cannons are plain
    // guns on the boss, while each pod is an enemy with 220 hit points that can be shot off.
    const auto [leftPod, rightPod] =
        stowed(rig.pair({"pod_rockets",
                         {290, -145},
                         {130, 130},
                         220,
                         {"", {0, 90}},
                         {.shot = missile::Weaver, .spacing = 0.5F, .rest = 3, .stagger = 1.7F}}));
    boss.OBJ_weaponPhase2 = {leftGun, rightGun, leftPod, rightPod};

    Object& beak =
        rig.gun({"twin", {0, 110}}, {.shot = bullet::Bubble, .spacing = 0.5F, .rest = 3.6F, .delay = 3, .aimed = true});
    // The beak remains visible but silent: only the firing component is switched off, unlike the
    // two hidden guns beside it in the list.
    beak.get<EnemyFire>().setEnabled(false);
    // Keep this order when adding an entry. The first and last guns share the core's height of
    // -150 and spin in opposite directions, 34 against -28, so they should not be taken for
    // duplicates.
    boss.OBJ_weaponMain = {
        rig.gun({"", {0, -150}},
                {.shot = bullet::Pearl, .burst = 14, .spacing = 0.24F, .rest = 1, .ways = 6, .spin = 34})
            .hide(),
        beak,
        rig.gun({"", {0, -150}},
                {.shot = bullet::Halo, .burst = 12, .spacing = 0.32F, .rest = 1.2F, .ways = 7, .spin = -28})
            .hide()};
}
