/*
 * Holds the table of everything a level can send at the player, and turns a row of it into an
 * object. `build` derives the hull from the row's numbers, adds either the saw's behaviour or an
 * enemy body, and then lets the row's `equip` add guns and engines. Strikes skip the hull, because
 * their `equip` makes the whole thing. `steering` is not run here: it belongs on the mover and not
 * on the body.
 */
#include "scene/templates/enemies/bestiary.h"

#include "scene/templates/effects/explosions.h"
#include "scene/templates/enemies/equipment.h"
#include "scene/templates/enemies/parts.h"
#include "world/enemies/enemy_saw.h"

// The table is made on the first call and lives until the program ends, so the span and pointers
// into it stay valid. Rows without a last entry have an empty `steering`, which has to be tested
// before it is called. The strikes and the saw have no hit points.
std::span<const EnemyType> bestiary() {
    using enum EnemyType::Role;
    namespace e = equipment;
    // clang-format off
    static const std::vector<EnemyType> types{
        // name      role           hp   size            speed coins
        {"gnat",     Flyer,         16,  {0.9F, 0.7F},   4.5F, 1,  e::gnat},
        {"dart",     Flyer,         16,  {0.7F, 1.2F},   8,    1,  e::dart},
        {"wasp",     Flyer,         30,  {1.2F, 0.9F},   3.8F, 1,  e::wasp},
        {"moth",     Flyer,         42,  {1.4F, 0.8F},   3,    1,  e::moth},
        {"sickle",   Flyer,         46,  {1.3F, 0.8F},   3.4F, 2,  e::sickle},
        {"hornet",   Flyer,         54,  {1.4F, 1},      3.6F, 2,  e::hornet},
        {"spinner",  Flyer,         80,  {1.1F, 0},      2.2F, 2,  e::spinner},
        {"ram",      Chaser,        30,  {1, 1},         4,    1,  e::ram, e::ramSteering},
        {"stalker",  Chaser,        40,  {1.2F, 0.9F},   3.5F, 2,  e::stalker, e::stalkerSteering},

        {"locust",   Flyer,         100, {1.2F, 1.6F},   2.6F, 3,  e::locust},
        {"manta",    Flyer,         120, {2, 1},         2.4F, 3,  e::manta},
        {"mantis",   Flyer,         120, {1.6F, 1.4F},   2.4F, 3,  e::mantis},
        {"scorpion", Flyer,         130, {1.8F, 1.2F},   2.4F, 4,  e::scorpion},
        {"heron",    Flyer,         90,  {1.9F, 0.9F},   2.2F, 3,  e::heron},
        {"beetle",   Flyer,         150, {1.4F, 0},      2,    4,  e::beetle},
        {"lancer",   Flyer,         130, {1.4F, 1.6F},   2,    4,  e::lancer},
        {"prism",    Flyer,         140, {1.8F, 1.1F},   2,    4,  e::prism},
        {"torch",    Flyer,         150, {1.4F, 1.3F},   2.4F, 4,  e::torch},
        {"toad",     Flyer,         140, {1.5F, 1.2F},   2,    4,  e::toad},
        {"owl",      Flyer,         180, {2.2F, 1.1F},   2,    5,  e::owl},

        {"condor",   Flyer,         380, {3.4F, 1.6F},   1.8F, 8,  e::condor},
        {"hive",     Flyer,         480, {3.2F, 2.3F},   1.5F, 10, e::hive},
        {"whale",    Flyer,         600, {1.7F, 3.4F},   1.3F, 10, e::whale},
        {"citadel",  Flyer,         750, {3, 0},         1.2F, 14, e::citadel},
        {"orca",     Diver,         300, {2.4F, 2.4F},   0,    8,  e::orca},
        {"kraken",   Diver,         520, {3.8F, 2.4F},   0,    12, e::kraken},

        {"tank",     Ground,        70,  {1, 1.1F},      1.8F, 2,  e::tank},
        {"flak",     Ground,        60,  {0.9F, 1.3F},   2.2F, 2,  e::flak},
        {"gunboat",  Ground,        160, {1.1F, 2.2F},   1.8F, 4,  e::gunboat},
        {"bunker",   Ground,        150, {1.4F, 0},      1.4F, 4,  e::bunker},
        {"silo",     Ground,        140, {1.3F, 1.3F},   1.5F, 4,  e::silo},
        {"crab",     Ground,        260, {1.9F, 1.4F},   1.5F, 6,  e::crab},

        {"mule",     SupplyCarrier, 70,  {1.5F, 1.3F},   2.4F, 5,  e::mule},
        {"courier",  PowerCarrier,  60,  {1.4F, 1.1F},   2.6F, 0,  e::courier},

        {"bomb",     Flyer,         40,  {1, 0},         1.8F, 1,  e::bomb},
        {"seeker",   Chaser,        50,  {0.8F, 1.1F},   1.8F, 1,  e::seeker, e::seekerSteering},
        {"mine",     Mine,          30,  {0.8F, 0},      2,    1,  e::mine},
        {"leech",    Mine,          26,  {0.8F, 0},      2,    1,  e::leech},
        {"saw",      Saw,           0,   {1.7F, 0},      3.2F, 0,  e::saw},

        {"rocket",          Strike, 0,   {1.2F, 0},      4,    0,  parts::rocketStrike(false)},
        {"tracking_rocket", Strike, 0,   {1.2F, 0},      4,    0,  parts::rocketStrike(true)},
        {"beam",            Strike, 0,   {2.2F, 0},      4,    0,  parts::laserStrike(false)},
        {"tracking_beam",   Strike, 0,   {2.2F, 0},      4,    0,  parts::laserStrike(true)},
    };
    // clang-format on
    return types;
}

void EnemyType::build(Object& self) const {
    self.name = name;
    // A strike has neither hit points nor a body, so it leaves before any of the hull's values are
    // worked out.
    if (role == Role::Strike) {
        equip(self);
        return;
    }
    // Hit points alone decide this, and not the role: the orca with 300 is heavy, the crab with
    // 260 is not. A heavy is drawn in its own order unless it is on the ground, and drops large
    // coins.
    const bool heavy = hp >= 300;
    // The blast grows at 90, 250 and 600 hit points, each limit included: the heron with 90 gets
    // size 1, the hive with 480 size 2 and the whale with 600 size 3.
    const parts::Hull hull{.art = "enemies/" + self.name,
                           .hp = hp,
                           .size = size,
                           .explosion = hp >= 600   ? 3
                                        : hp >= 250 ? 2
                                        : hp >= 90  ? 1
                                                    : 0,
                           .coins = coins,
                           .order = role == Role::Ground ? order::GroundEnemy
                                    : heavy              ? order::HeavyEnemy
                                                         : order::Enemy,
                           .altitude = role == Role::Ground ? 0.2F : 1};
    // A saw gets no Enemy component, so its equipment must not use helpers that look one up, such
    // as `fuse`.
    if (role == Role::Saw) {
        self.setLayer(layers::Saw);
        self.tag = tags::Saw;
        auto& saw = self.add<EnemySaw_Hit>();
        saw.RD = parts::hull(self, hull);
        saw.hpSlider = parts::hpBar(self, 1.2F, 1.2F);
        saw.Eff_destroy = explosion(1);
    } else {
        Enemy& enemy = parts::body(self, hull);
        // The same limit as for the second size of blast, so small fry keep the default glow.
        if (hp >= 90) enemy.hitGlow = Color::hex(0x686058);
        enemy.OK_itemDrop = role == Role::SupplyCarrier || role == Role::PowerCarrier;
        enemy.OK_PowItemDrop = role == Role::PowerCarrier;
        // A heavy's prize is partly in large coins.
        enemy.NUM_dropCoin2 = heavy ? coins / 4 : 0;
        // Takes the large coins off the small ones, so the number of coins stays the same. The
        // division rounds down: of the citadel's 14 coins, 3 are large and 11 small.
        enemy.NUM_dropCoin -= enemy.NUM_dropCoin2;
    }
    // Comes last because equipment builds on the finished body: `fuse` and `dives` look up the
    // Enemy component, and several kinds spin the first child.
    equip(self);
}
