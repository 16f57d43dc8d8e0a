#pragma once

#include "engine/engine.h"

/// A heavy plane that sinks slowly down the screen, by turns below the clouds, where it neither fires nor can be hit,
/// and above them. It sits beside the plane's Enemy.
class EnemyBig14 : public Component {
public:
    /// Objects with an EnemyFire.
    Refs<Object> OBJ_weapone;
    Ref<Sprite> Ren_boss;

protected:
    void onStart() override;
    void stopGuns();

private:
    void Moving_1() { start<&EnemyBig14::BossMoving>(); }
    void Moving_2();
    Routine BossMoving();
    void Plane_Up();
    void Plane_Down();
    void setSubmerged(bool submerged);
};

/// The diving plane with six guns, which are silent from its first moment.
class EnemyBig14_2 final : public EnemyBig14 {
    void onStart() override {
        EnemyBig14::onStart();
        stopGuns();
    }
};
