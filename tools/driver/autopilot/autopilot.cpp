/*
 * Turns what is in the sky into finger presses, one step at a time. Each step first lifts the
 * button finger, then checks that there is a plane to steer, and moves the steering finger towards
 * the current course. Only every fourth frame is a new course chosen, from a fresh look round; it
 * stays in `course_` for the steps between. Threats pass through a queue of dated glances on their
 * way to that choice, which gives the pilot its reaction time.
 */
#include "driver/autopilot/autopilot.h"

#include "core/game_mnger.h"
#include "player/airplane_moving.h"
#include "player/player.h"

namespace driver {
namespace {

constexpr int steeringFinger = 7;
constexpr int buttonFinger = 8;
/// Fifteen decisions a second: about a good player's rate, and a quarter of the work.
constexpr int stepsPerDecision = 4;

/// Where a finger holds the plane still in either steering scheme: one unit below it.
Vec2 fingerUnder(Vec2 plane) { return mainCamera().worldToScreen({plane.x, plane.y - 1, 0}); }

}  // namespace

void Autopilot::step() {
    // A button press lasts one step. It is lifted before the early returns below, so it cannot
    // stay down when the plane is gone.
    if (std::exchange(pressingButton_, false)) app().input.release(buttonFinger);

    Object* plane = GM && GM->playing() && GM->OBJ_Player->active() ? GM->OBJ_Player.get() : nullptr;
    if (plane && invulnerable) plane->get<Player>().OK_shield = true;
    if (!plane || !engaged || app().frozen || !plane->get<AirplaneMoving>().enabled()) {
        // An empty `finger_` means that nothing is touching, so the release is sent once and the
        // next flight begins with a new press.
        if (std::exchange(finger_, std::nullopt)) app().input.release(steeringFinger);
        return;
    }
    if (!finger_) {
        // Always at one spot, clear of every button; both schemes allow that.
        finger_ = fingerUnder({0, -3});
        // Staying put is the course until the first decision, and glances from before the pause
        // are dropped, so that neither steers the plane now.
        course_ = {plane->position(), 0};
        glances_.clear();
        app().input.press(steeringFinger, *finger_);
        return;
    }
    if (app().clock.frame() % stepsPerDecision == 0) decide(*plane);
    steer(*plane);
}

// The front of the queue ends up as the newest glance at least `reaction` old. At 0.45 with a
// glance every 0.067 seconds that is the seventh before the latest; at 0 it is the latest itself.
// Early in a flight it is simply the first glance, though younger than `reaction`.
std::vector<Threat> Autopilot::noticedThreats() {
    glances_.push_back({gameTime(), {lookout_.threats().begin(), lookout_.threats().end()}});
    while (glances_.size() > 1 && gameTime() - glances_[1].time >= reaction) glances_.pop_front();

    std::vector<Threat> threats = glances_.front().threats;
    for (Threat& threat : threats) threat.position += threat.velocity * (gameTime() - glances_.front().time);
    return threats;
}

void Autopilot::decide(const Object& plane) {
    const Vec2 place = plane.position();
    lookout_.look(place, plane.get<Collider>().radius * plane.localScale().x);
    course_ = chooseCourse(place, lookout_.goal(), invulnerable ? std::vector<Threat>{} : noticedThreats());

    // One unweighted hit that is moments away scores about 1. An invulnerable pilot is given no
    // threats, so its danger is 0 and it is never cornered.
    const bool cornered = course_.danger > 0.8F && !plane.get<Player>().OK_shield;
    const bool bossAlone = GM->NUM_allEnemies - GM->NUM_destroyEnemies == 1 && lookout_.targetCount() > 0;
    // The last bomb is kept for when the plane is cornered.
    const bool spare = bossAlone && GM->NUM_bombItem > 1;
    if ((cornered || spare) && GM->NUM_bombItem > 0 && tryButton(*GM->BTN_bomb)) return;
    if (cornered || bossAlone || lookout_.targetCount() >= 8) tryButton(*GM->BTN_skill);
}

void Autopilot::steer(const Object& plane) {
    const Vec3 place = plane.position();
    const Vec2 next = moveTowards(place, {course_.destination, 0}, pilotSpeed * engine::Clock::realDelta);
    // One scheme puts the finger under the plane. The other counts only the finger's movement,
    // scaled by the sensitivity: at 2, moving the plane 0.2 units takes a finger movement worth
    // 0.1.
    if (GM->NUM_controlFinger != 0) {
        finger_ = fingerUnder(next);
    } else {
        *finger_ += (fingerUnder(next) - fingerUnder(place)) / plane.get<AirplaneMoving>().NUN_ControlSensitivity;
    }
    app().input.move(steeringFinger, *finger_);
}

// False means that nothing was pressed, which leaves the finger free for another button.
bool Autopilot::tryButton(const Button& button) {
    if (!button.live() || !button.interactable()) return false;
    app().input.press(buttonFinger, engine::localToScreen(button.object()));
    return pressingButton_ = true;
}

}  // namespace driver
