#pragma once

#include "engine/engine.h"

/// Steers the plane by dragging or by following the finger, keeps it on screen and banks it.
class AirplaneMoving final : public Component {
public:
    /// The part that banks; the plane itself unless set.
    Ref<Object> OBJ_player;
    float NUN_ControlSensitivity = 1;

    /// Ends the drag, so that the next one starts from where the plane is.
    void MovePlayerReset() { OK_PlayerMove = false; }

private:
    void onEnable() override { MoveSetting(); }
    void onUpdate() override { MoveUpdate(); }

    void MoveSetting();
    void MoveUpdate();
    void SmartMove();
    void MovePlayer();
    void drag(Vec2 screenPoint, bool began);
    void FingerMove();
    void MoveControl();
    void PlayerMoveRotate();

    /// A drag is in progress: from here, with the finger first over there.
    bool OK_PlayerMove = false;
    Vec3 m_vStartPosition{0};
    float m_dwStartTouchX = 0;
    float m_dwStartTouchY = 0;
    int draggingFinger_ = 0;
};
