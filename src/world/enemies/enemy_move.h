#pragma once

#include "engine/engine.h"

/// Carries one enemy, its first child, against its own up axis: unturned, it flies down the screen. It stays hidden
/// until it starts, and may turn and slide on its way. Its object needs a Body.
class EnemyMove final : public Component {
public:
    Template OBJ_Enemy;
    Vec3 EnemyPos{0};
    /// Seconds from its group's launch to its own.
    float NUM_startTime = 0;
    float NUM_speed = 0;

    /// The degrees of the turn, and the units of the slide.
    float Num_X = 0, Num_Y = 0, Num_Z = 0;

    /// One even turn; one turn that overshoots; a turn to and fro.
    bool OK_RotationOn = false, OK_Rotation2On = false, OK_RotationPing = false;
    /// The turn's duration and delay.
    float NUM_RSpeed = 0, NUM_RDelay = 0;

    /// The slide's duration (0 for none) and delay.
    float Num_mSpeed = 0, Num_mDelay = 0;
    /// The slide is along x only: once, or to and fro.
    bool OK_Xmove = false, OK_XmoveYoyo = false;

    /// Keeps `moveEase` in place of each motion's own.
    bool OK_Ease = false;
    Ease moveEase = Ease::Linear;
    /// Points its up axis at the plane as it starts. That takes a z angle other than 0, and a negative speed.
    bool OK_directHoming = false;

    /// Makes the enemy.
    void EnemyActive();
    void EnemyStart() { callAfter<&EnemyMove::EnemyStart2>(NUM_startTime); }
    void EnemyStart2();

private:
    void startTurn();
    void startSlide();
    Ease easeOr(Ease usual);
    Routine EMove();
};
