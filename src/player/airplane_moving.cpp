/*
 * Moves the plane on each update while the game is playing, in one of two ways: with
 * NUM_controlFinger at zero it follows the finger's travel, otherwise it is drawn to a point just
 * above the finger. Either way the result is then held inside the view and OBJ_player is banked. A
 * drag keeps its two starting points between frames until MovePlayerReset drops them.
 */
#include "player/airplane_moving.h"

#include "core/game_mnger.h"

namespace {

/// The point of the play plane under a screen point.
Vec3 underFinger(Vec2 screenPoint) {
    // The depth is the camera's distance to z = 0: a camera at z = -10 gives 10.
    return mainCamera().screenToWorld({screenPoint, -mainCamera().object().position().z});
}

}  // namespace

void AirplaneMoving::MoveSetting() {
    NUN_ControlSensitivity = GM->Slider_ControlSensitivity->value();
    if (!OBJ_player) OBJ_player = object();
    MovePlayerReset();
}

void AirplaneMoving::MoveUpdate() {
    if (!GM->playing()) return;
    if (GM->NUM_controlFinger != 0) {
        FingerMove();
    } else {
        SmartMove();
    }
    MoveControl();
    PlayerMoveRotate();
}

void AirplaneMoving::SmartMove() {
    if (input().touchCount() == 0) return MovePlayer();
    const engine::Touch& finger = input().touch(0);
    if (finger.phase == engine::TouchPhase::Ended) return MovePlayerReset();
    // If the first finger lifts while a second stays down, touch 0 can become the other one. The
    // drag then starts afresh, or the plane would jump by the gap between them.
    const bool otherFinger = std::exchange(draggingFinger_, finger.id) != finger.id;
    drag(finger.position, otherFinger || finger.phase == engine::TouchPhase::Began);
}

void AirplaneMoving::MovePlayer() {
    if (!input().pointerHeld()) return MovePlayerReset();
    drag(input().pointerPosition(), input().pointerPressed());
}

void AirplaneMoving::drag(Vec2 screenPoint, bool began) {
    // Measured against the camera, so that its own movement does not steer.
    const Vec3 m_vTempPosition = underFinger(screenPoint) - mainCamera().object().position();
    if (began || !OK_PlayerMove) {
        OK_PlayerMove = true;
        m_vStartPosition = object().position();
        m_dwStartTouchX = m_vTempPosition.x;
        m_dwStartTouchY = m_vTempPosition.y;
    }
    // Travel counts from the start of the drag, not from the last frame: at sensitivity 2, a
    // finger 0.5 to the right puts the plane 1 to the right of its start.
    const Vec2 travel{m_vTempPosition.x - m_dwStartTouchX, m_vTempPosition.y - m_dwStartTouchY};
    const Vec3 m_vMovePosition{Vec2{m_vStartPosition} + travel * NUN_ControlSensitivity, 0};
    object().setPosition(m_vMovePosition);
}

void AirplaneMoving::FingerMove() {
    if (GM->OK_FingerMovingLock || !input().pointerHeld()) return;
    const Vec3 goal{Vec2{underFinger(input().pointerPosition())} + Vec2{0, 1}, 0};
    const Vec3 position = object().position();
    // From 4 units away the plane covers 1.2 in this frame; within 1 unit it lands on the goal.
    object().setPosition(mix(position, goal, glm::distance(position, goal) <= 1 ? 1.F : 0.3F));
}

void AirplaneMoving::MoveControl() {
    const Vec3 seen = mainCamera().worldToViewport(object().position());
    const Vec2 held = glm::clamp(Vec2{seen}, Vec2{0.05F, 0.03F}, Vec2{0.95F, 0.95F});
    if (held != Vec2{seen}) object().setPosition(mainCamera().viewportToWorld({held, seen.z}));
}

void AirplaneMoving::PlayerMoveRotate() {
    const bool held = input().pointerHeld();
    const float sideways = input().pointerDelta().x;
    // A finger held still keeps the present bank; letting go levels the plane at twice the rate.
    if (held && sideways == 0) return;
    const Quat Right = euler(0, !held ? 0.F : sideways < 0 ? 30.F : -30.F, 0);
    OBJ_player->setRotation(slerp(OBJ_player->rotation(), Right, (held ? 5.F : 10.F) * deltaTime()));
}
