#pragma once

#include "engine/engine.h"

/// Banks a body toward the side to which it is moving. The bank replaces its whole rotation.
class EnemyMoveRotate final : public Component {
private:
    void onStart() override { old_pos = object().position(); }
    void onUpdate() override { PlayerMoveRotate(); }
    void PlayerMoveRotate();

    static constexpr float speed = 1;
    static constexpr float angle = 10;
    Vec3 old_pos{0};
};

/// Moves its object once when it starts: by an offset, or from then on against its up axis.
class Move final : public Component {
public:
    /// Gives the object's Body a velocity in place of a tween.
    bool OK_rigid = false;
    bool OK_world = false, OK_Xmove = false, OK_Ymove = false;
    float Num_X = 0, Num_Y = 0, Num_Z = 0;
    /// The tween's duration, or the speed.
    float Num_mSpeed = 0;
    float Num_mDelay = 0;

private:
    void onStart() override;
    void Move_RIgid();
};

/// Turns its object whenever it is shown: once, to and fro, round and round, or by a single flip.
class Rotate final : public Component {
public:
    bool OK_PingPong = false, OK_360 = false, OK_Drop = false;
    /// The degrees of the turn, or the axis of the flip.
    float Num_X = 0, Num_Y = 0, Num_Z = 0;
    /// The duration of one turn.
    float Num_speed = 10;
    float Num_delay = 0;
    Ease moveEase = Ease::Linear;

private:
    void onEnable() override;
    void onDisable() override { tween::kill(object()); }
    void drop();
};
