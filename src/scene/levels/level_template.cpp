#include "scene/levels/level_template.h"

#include <memory>

#include "core/game_mnger.h"
#include "scene/levels/boss_roster.h"
#include "scene/levels/screen_bounds.h"
#include "scene/templates/enemies/bestiary.h"
#include "scene/templates/world/pickups.h"
#include "world/enemies/enemy.h"
#include "world/enemies/enemy_move.h"
#include "world/enemies/simple_motion.h"
#include "world/guns/special_guns.h"
#include "world/waves/enemy_group.h"
#include "world/waves/switches.h"

namespace {

using Role = EnemyType::Role;

/// Keeps every gun silent until `from`, and again from `until` on unless that is 0.
void limitFire(Object& object, float from, float until) {
    if (auto* gun = object.find<EnemyGun>()) {
        gun->NUM_beginningTime += from;
        gun->NUM_shotOffTime = until;
    }
    if (auto* bay = object.find<EnemyFire_Dron>()) bay->StartTime += from;
    for (const auto& child : object.children()) limitFire(*child, from, until);
}

/// An enemy as it rides one flight: turned to suit its mover, and firing only where that is fair.
Template passenger(const Level::Wave& wave, const FlightPath& flight, bool noseAlongUp) {
    return [&type = *wave.enemy, hpFactor = wave.hpFactor, armed = wave.armed, flight, noseAlongUp](Object& self) {
        type.build(self);
        self.setLocalRotation(euler(0, 0, noseAlongUp ? 180 : flight.faceDown ? -flight.heading : 0));
        auto* enemy = self.find<Enemy>();
        if (!enemy) return;
        enemy->NUM_enemyHp *= hpFactor;
        // With a minimum, however small, a mover flies at exactly the speed that the level asks for.
        if (flight.speed > 0 && !noseAlongUp) enemy->NUM_minMoveSpeed = 0.1F;

        constexpr float never = 1e6F;
        if (!armed) {
            limitFire(self, never, 0);
        } else if (type.role != Role::Diver && !noseAlongUp) {
            const Forecast fate = forecast(flight, type);
            limitFire(self, fate.ceasesFire > 0 ? fate.opensFire : never, fate.ceasesFire);
        }
        Object& hull = enemy->RD->object();
        const bool slidesSideways =
            flight.slide && flight.slide->kind != FlightPath::Slide::Kind::Whole && flight.heading == 0;
        if (slidesSideways && !hull.find<Rotate>()) hull.add<EnemyMoveRotate>();
    };
}

void programme(EnemyMove& move, const FlightPath& flight) {
    move.NUM_startTime = flight.delay;
    // An aimed mover points its up axis at the plane, so it has to fly backwards. With no minimum it gains a tenth.
    move.NUM_speed = flight.aimed ? -flight.speed / 1.1F : flight.speed;
    move.OK_directHoming = flight.aimed;
    if (const auto& turn = flight.turn) {
        using enum FlightPath::Turn::Kind;
        move.OK_RotationOn = turn->kind == Even;
        move.OK_Rotation2On = turn->kind == Overshooting;
        move.OK_RotationPing = turn->kind == ToAndFro;
        move.Num_Z = turn->degrees;
        move.NUM_RSpeed = turn->duration;
        move.NUM_RDelay = turn->delay;
    } else if (const auto& slide = flight.slide) {
        move.OK_Xmove = slide->kind == FlightPath::Slide::Kind::Sideways;
        move.OK_XmoveYoyo = slide->kind == FlightPath::Slide::Kind::ToAndFro;
        move.Num_X = slide->by.x;
        move.Num_Y = slide->by.y;
        move.Num_mSpeed = slide->duration;
        move.Num_mDelay = slide->delay;
        move.OK_Ease = true;
        move.moveEase = slide->ease;
    }
}

EnemyMove& addMover(SetActiveEnemyGroup& group, Vec3 start) {
    Object& mover = group.object().add("Mover").hide();
    mover.setPosition(start);
    mover.add<Body>();
    group.enemies.emplace_back(mover);
    return mover.add<EnemyMove>();
}

void addWave(Object& level, const Level::Wave& wave, float time) {
    auto& group = level.add("Wave").add<SetActiveEnemyGroup>();
    group.StartTime = time;
    for (const FlightPath& flight : wave.flights) {
        EnemyMove& move = addMover(group, {flight.start, 0});
        const bool noseAlongUp = flight.aimed || wave.enemy->role == Role::Chaser;
        // The odd half degree keeps one that comes from below off a z angle of 0, at which it would never turn.
        move.object().setRotation(euler(0, 0, flight.heading + (noseAlongUp ? 180.5F : 0)));
        move.OBJ_Enemy = passenger(wave, flight, noseAlongUp);
        programme(move, flight);
        if (wave.enemy->steering) wave.enemy->steering(move.object());
    }
}

/// A place at which a copy of `what` appears at a time of the level.
Object& addTimed(Object& parent, float time, Vec2 at, Template what) {
    auto& timer = parent.add("Timed", Vec3{at, 0}).add<SetActiveObject>();
    timer.time = SetActiveEnemyGroup::leadIn + time;
    timer.OBJ_Enemy = std::move(what);
    return timer.object();
}

void addStrikes(Object& level, const Level::Wave& wave, float time) {
    Object& volley = level.add("Strikes");
    Refs<Object> lanes;
    for (const FlightPath& flight : wave.flights) {
        Object& lane = addTimed(volley, time + flight.delay, flight.start, wave.enemy->equip);
        lane.setRotation(euler(0, 0, flight.heading));
        lanes.emplace_back(lane.setActive(!wave.pickOne));
    }
    if (!wave.pickOne) return;
    auto& pick = volley.add<SetActiveObject_Random>();
    pick.StartTime = {0};
    pick.OBJ = lanes;
}

void addWaves(Object& parent, const Level& level, float offset) {
    for (const Level::Wave& wave : level.waves) {
        if (!wave.comesOn(GM->NUM_currentDifficulty)) continue;
        (wave.enemy->role == Role::Strike ? addStrikes : addWave)(parent, wave, offset + wave.at);
    }
    for (const Level::HealZone& zone : level.healZones) {
        addTimed(parent, offset + zone.at, {zone.x, screenMax.y + 2}, healZone(zone.speed));
    }
}

void addBoss(Object& parent, const Level& level) {
    const BossType& boss = *level.boss;
    engine::preloadFolder("bosses");  // Its body and escorts do not exist until it arrives.
    auto& group = parent.add("BossGroup", {0, boss.groupHeight, 0}).add<SetActiveEnemyGroup>();
    group.OK_boss = !level.bossAt;
    for (const Level::Wave& wave : level.waves) group.StartTime = std::max(group.StartTime, wave.at);
    group.StartTime = level.bossAt.value_or(group.StartTime);
    EnemyMove& move = addMover(group, boss.start);
    move.OBJ_Enemy = boss.body;
    move.Num_Y = -boss.descent;
    move.Num_mSpeed = boss.descent != 0 ? 4 : 0;
}

/// Plays a level's waves round after round. The next round is always made and counted already, so the level never
/// clears; a round is removed once it has long been spent.
class EndlessRounds final : public Component {
public:
    explicit EndlessRounds(std::shared_ptr<const Level> level) : level_(std::move(level)) {}

private:
    void onStart() override {
        addRound(0);
        addNextRound();
        callEvery<&EndlessRounds::addNextRound>(level_->loop, level_->loop);
    }
    void addNextRound() { addRound(level_->loop); }
    void addRound(float offset) {
        constexpr float grace = 45;
        instantiate([&](Object& round) { addWaves(round, *level_, offset); }, object())
            .destroy(offset + level_->loop + grace);
    }

    std::shared_ptr<const Level> level_;
};

}  // namespace

Template levelTemplate(Level description) {
    return [level = std::make_shared<const Level>(std::move(description))](Object& self) {
        self.name = level->name;
        if (level->loop > 0) {
            self.add<EndlessRounds>(level);
            return;
        }
        addWaves(self, *level, 0);
        if (level->boss) addBoss(self, *level);
    };
}
