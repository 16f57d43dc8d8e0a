/*
 * Builds the fortress boss and sorts its weapons into lists for the first phase, the centre, the
 * second phase and the main guns. Parts meant for a later stage are made here too and start
 * hidden, stowed or with their fire switched off, so a stage can begin by switching existing
 * objects on. The order inside each list matters, since entries carry no names, just positions.
 */
#include "bosses/stage/enemy_boss13.h"
#include "scene/templates/bosses/machines.h"
#include "scene/templates/bosses/rig.h"
#include "scene/templates/bosses/support.h"
#include "scene/templates/enemies/parts.h"
#include "world/guns/enemy_fire.h"

/// The keep of the sky fortress: two bastions, two towers, a ram behind the gate, and a garrison of fighters.
void bosses::citadel(Object& self) {
    using B = EnemyBoss13;
    auto& boss = self.add<B>();
    const Rig rig(boss, {.art = "citadel", .hitPoints = 2050, .coins = 40, .pictureY = -11, .hitBox = {560, 540}});
    rig.core(boss, -56, {40, -53});
    rig.spinners("rotor", {474, -30}, 600, depth::Core, 0.82F);
    rig.exhausts({70, -356}, 1.1F);
    // These three are made without the rig, from the helpers for escorts and strikes, and so
    // aren't mounted on the hull here.
    boss.OBJ_Enemy = escort("wasp", 13);
    boss.OBJ_EnemyRocket = disposable(parts::rocketStrike(true));
    boss.OBJ_EnemyLaser = disposable(parts::laserStrike(false));

    const auto [leftBastion, rightBastion] = rig.pair({"citadel_bastion",
                                                       {233, 224},
                                                       {200, 220},
                                                       260,
                                                       {"", {0, 126}},
                                                       {.shot = bullet::Slug,
                                                        .burst = 2,
                                                        .spacing = 0.22F,
                                                        .rest = 2,
                                                        .delay = 3,
                                                        .stagger = 1.2F,
                                                        .ways = 4,
                                                        .spread = 21}});
    const auto [leftTower, rightTower] =
        rig.pair({"citadel_tower",
                  {348, -242},
                  {220, 210},
                  260,
                  {"", {-18, 16}},
                  {.shot = bullet::Arrow, .burst = 3, .rest = 2.8F, .delay = 4, .stagger = 1.7F, .aimed = true}});
    // Left comes before right, and both bastions before both towers: index 2 is the left tower.
    boss.OBJ_weaponPhase1 = {leftBastion, rightBastion, leftTower, rightTower};
    // Entry 0 is the gate, a picture without a firing pattern. Entry 1 is the ram, hidden at
    // almost the same spot (y 250 against 226), so that it can take the gate's place.
    boss.OBJ_weaponCenter = {rig.picture("citadel_gate", {0, 226}, depth::Part), rig.part({"citadel_ram",
                                                                                           {0, 250},
                                                                                           {190, 200},
                                                                                           320,
                                                                                           {"", {0, 110}},
                                                                                           {.shot = bullet::Comet,
                                                                                            .burst = 3,
                                                                                            .spacing = 0.2F,
                                                                                            .rest = 1.5F,
                                                                                            .ways = 5,
                                                                                            .spread = 20,
                                                                                            .aimed = true}})
                                                                                     .hide()};

    const auto [leftPod, rightPod] =
        stowed(rig.pair({"pod_rockets",
                         {226, 195},
                         {130, 130},
                         240,
                         {"", {0, 90}},
                         {.shot = missile::Micro, .spacing = 0.4F, .rest = 3.4F, .stagger = 1.9F}}));
    // The pods get a group each instead of a shared one, which keeps the two sides apart. The
    // returned groups aren't kept, because the list below stores the pods themselves.
    rig.group({leftPod});
    rig.group({rightPod});
    // One position serves the capped guns and the fans, so the hidden group can replace the capped
    // pair on the spot. Entries 2 and 3 of the list therefore stand for two guns each.
    const Mount wall{"fan", {250, -30}};
    boss.OBJ_weaponPhase2 = {leftPod, rightPod, rig.idleGuns({"capped", wall.at, 0.7F}),
                             rig.groupOf(rig.guns(wall, {.shot = bullet::Arrow,
                                                         .burst = 2,
                                                         .rest = 2.4F,
                                                         .stagger = 1.4F,
                                                         .ways = 3,
                                                         .spread = 22,
                                                         .aimed = true}))
                                 .hide()};

    Object& gateGun =
        rig.gun({"cannon", {0, 220}}, {.shot = bullet::Shell, .spacing = 0.6F, .rest = 3, .delay = 2, .aimed = true});
    // Just the fire component is disabled; the cannon isn't hidden, so it can be seen on the hull
    // before it shoots. Code that brings it into play has to enable EnemyFire, whereas the other
    // two main guns need to be shown.
    gateGun.get<EnemyFire>().setEnabled(false);
    boss.OBJ_weaponMain = {
        rig.gun({"", {0, -56}},
                {.shot = bullet::Star, .burst = 3, .spacing = 0.28F, .rest = 1.2F, .ways = 16, .spin = 12})
            .hide(),
        gateGun,
        rig.gun({"", {0, -56}},
                {.shot = bullet::Pearl, .burst = 12, .spacing = 0.26F, .rest = 1.3F, .ways = 7, .spin = -36})
            .hide()};
}
