/*
 * Builds the autopilot's picture of the sky: a list of threats and one goal. Each look starts both
 * afresh, gathering hazards by collision layer and then the warnings drawn by the level. The goal
 * is settled by bids, where enemies and pickups each offer a place with a worth and the best one
 * stays. Enemies have to bid before pickups, because their count decides how high a pickup may be.
 * Only the places of objects are carried from one look to the next, to judge speeds.
 */
#include "driver/autopilot/lookout.h"

#include "core/game_mnger.h"
#include "engine/contacts/contacts.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"

namespace driver {
namespace {

constexpr float cruisingHeight = -5;
constexpr float sightRange = 9;
constexpr float ourShotSpeed = 27;
constexpr float lethal = 4;

std::span<Collider* const> collidersOn(Layer layer) { return currentScene().contacts().on(layer); }

bool inView(Vec2 place) { return std::abs(place.x) < 6 && place.y > -8 && place.y < 12; }

}  // namespace

void Lookout::look(Vec2 plane, float planeRadius) {
    plane_ = plane;
    planeRadius_ = planeRadius;
    // The first look measures from time 0, which does no harm: no places are remembered yet, so
    // speeds come out as 0.
    sinceLastLook_ = gameTime() - std::exchange(lookedAt_, gameTime());
    // The places noted last time become the ones to compare with, and `velocityOf` fills the
    // emptied map during this look.
    std::swap(places_, lastPlaces_);
    places_.clear();
    threats_.clear();

    for (const Layer layer : {layers::EnemyBullet, layers::ReflectBullet, layers::EnemyFlame}) watchHazards(layer, 1);
    for (const Layer layer : {layers::EnemyMissile, layers::Enemy, layers::Mine, layers::Saw}) watchHazards(layer, 2);
    for (const Layer layer : {layers::Rocket, layers::RocketLaser}) watchHazards(layer, lethal);
    if (GM->OBJ_tempCurrentLevel) watchWarnings(*GM->OBJ_tempCurrentLevel);

    goal_ = {0, cruisingHeight};
    // Any bid beats this, so the middle of the lower screen remains the goal only if nothing is
    // offered.
    goalWorth_ = std::numeric_limits<float>::lowest();
    watchEnemies();
    watchPickups(layers::Coin, 9);
    for (const Layer layer :
         {layers::ItemPow, layers::ItemHp, layers::ItemShield, layers::ItemBomb, layers::HealZone}) {
        // Twice a coin's worth: at the same height, an item still wins when it is up to about 12.8
        // units farther away.
        watchPickups(layer, 18);
    }
}

// Objects without a moving body are timed by their change of place: 0.2 units in 0.067 seconds
// makes 3 a second. One not noted at the last look counts as still. Asking twice in one look gives
// the same answer, since only the older map is compared. The pointers serve as keys and are not
// followed.
Vec2 Lookout::velocityOf(const Object& object) {
    if (const auto* body = object.find<Body>(); body && body->velocity != Vec2{0}) return body->velocity;
    const Vec2 place = places_[&object] = object.position();
    const auto last = lastPlaces_.find(&object);
    return last == lastPlaces_.end() || sinceLastLook_ <= 0 ? Vec2{0} : (place - last->second) / sinceLastLook_;
}

void Lookout::watchHazards(Layer layer, float weight) {
    for (const Collider* collider : collidersOn(layer)) {
        const engine::Pose& pose = collider->object().pose();
        const Vec2 centre = pose.toWorld({collider->offset, 0});
        const Vec2 half = collider->box * abs(Vec2{pose.scale}) / 2.F;
        // The sum of the half sides is at least the distance to a corner, so a turned box is not
        // dropped too early.
        if (distance(centre, plane_) > sightRange + half.x + half.y) continue;

        const Vec2 velocity = velocityOf(collider->object());
        if (collider->radius > 0) {
            // With the plane's radius added here, the evasion can treat the plane as a point.
            threats_.push_back({centre, velocity, collider->radius * std::abs(pose.scale.x) + planeRadius_, weight});
        } else {
            // A box becomes a bar along its longer side: 4 by 1 gives an axis of 2 each way and a
            // radius of 0.5.
            const Vec2 axis = pose.rotation * (half.x > half.y ? Vec3{half.x, 0, 0} : Vec3{0, half.y, 0});
            addBar(centre - axis, centre + axis, velocity, std::min(half.x, half.y), weight);
        }
    }
}

// Walks the level's tree, leaving out inactive branches, and turns lines and lane pictures into
// bars that stand still.
void Lookout::watchWarnings(const Object& object) {
    static const Picture lane = "effects/warning_lane";
    for (const Graphic* graphic : object.graphics()) {
        if (!graphic->live()) continue;
        const engine::Pose& pose = object.pose();
        if (graphic->kind() == Graphic::Kind::Line) {
            const auto& line = static_cast<const Line&>(*graphic);
            const auto point = [&](std::size_t i) {
                return line.worldSpace ? line.points[i] : pose.toWorld(line.points[i]);
            };
            // A line with fewer than two points has no segment and adds nothing.
            for (std::size_t i = 1; i < line.points.size(); ++i) addBar(point(i - 1), point(i), {0, 0}, 0.35F, 1);
        } else if (graphic->kind() == Graphic::Kind::Sprite && static_cast<const Sprite*>(graphic)->picture == lane) {
            // The lane is one unit tall in its own space, so the pose supplies its length and its
            // scale in x the width.
            addBar(pose.toWorld({0, -0.5F, 0}), pose.toWorld({0, 0.5F, 0}), {0, 0}, std::abs(pose.scale.x) / 2, 1);
        }
    }
    for (const auto& child : object.children()) {
        if (child->activeSelf()) watchWarnings(*child);
    }
}

/// A long shape becomes a row of discs, as far as it is near.
void Lookout::addBar(Vec2 from, Vec2 to, Vec2 velocity, float radius, float weight) {
    const Vec2 along = normalized(to - from);
    // How far along the bar the plane's nearest point lies. With a still bar 20 long and the plane
    // abreast of 10, discs run from 6 to 14. If the plane is farther than `reach` beyond either
    // end, there are none.
    const float abreast = dot(plane_ - from, along);
    const float reach = 4 + length(velocity);
    const float end = std::min(distance(from, to), abreast + reach);
    // The spacing equals one disc's radius, so neighbours overlap and leave no gap. That radius
    // must be above 0 for the loop to advance.
    for (float at = std::max(0.F, abreast - reach); at <= end; at += radius + planeRadius_) {
        threats_.push_back({from + along * at, velocity, radius + planeRadius_, weight});
    }
}

void Lookout::watchEnemies() {
    targetCount_ = 0;
    for (const Collider* collider : collidersOn(layers::Enemy)) {
        const Object& body = collider->object();
        const auto* enemy = body.find<Enemy>();
        const Vec2 place = body.position();
        if (!enemy || enemy->OK_shield || enemy->Edestroyed || !inView(place)) continue;
        ++targetCount_;
        // Counted as a target, but already too low to be shot from below.
        if (place.y < -4.5F) continue;

        // Aims where the enemy will be when a shot arrives. From 10.8 units below, that is 0.4
        // seconds plus 0.1, so an enemy drifting at 2 a second is led by 1 unit.
        const float flightTime = std::max(place.y - plane_.y, 0.F) / ourShotSpeed;
        const Vec2 ahead = place + velocityOf(body) * (flightTime + 0.1F);
        // The lowest enemy is the next to get away, and a wounded one the next to fall.
        const float worth = 8 - 0.25F * place.y + 4 * (1 - enemy->hpSlider->share()) + (enemy->OK_itemDrop ? 3 : 0);
        // At least three units beneath the enemy: one heading for -3 draws the plane down to -6,
        // higher ones leave it at cruising height.
        offerGoal({ahead.x, std::min(cruisingHeight, ahead.y - 3)}, worth);
    }
}

void Lookout::watchPickups(Layer layer, float worth) {
    for (const Collider* collider : collidersOn(layer)) {
        const Vec2 place = collider->object().position();
        // While there are enemies to shoot, pickups above 1 are left to come down first.
        if (inView(place) && place.y < (targetCount_ > 0 ? 1 : 7)) offerGoal(place, worth - 0.3F * place.y);
    }
}

// Each unit of flight costs 0.7. On a tie the earlier offer stays.
void Lookout::offerGoal(Vec2 place, float worth) {
    worth -= 0.7F * distance(place, plane_);
    if (worth > goalWorth_) std::tie(goal_, goalWorth_) = std::pair{place, worth};
}

}  // namespace driver
