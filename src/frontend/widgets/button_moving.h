#pragma once

#include "engine/engine.h"

/// Bobs an object up and down while this one is shown.
class ButtonMoving final : public Component {
public:
    Ref<Object> OBJ_button;
    float move = 0.05F;
    float time = 0.2F;
    float delay = 0;
    /// Where it rests.
    float xPos = 0;
    float yPos = 0;
    /// Whether `move` is in the parent's units rather than the world's.
    bool Local = false;

private:
    void onEnable() override {
        (Local ? tween::localMoveY : tween::moveY)(*OBJ_button, move, time)
            .relative()
            .ease(Ease::InOutQuad)
            .delay(delay)
            .loops(Tween::forever, Loop::Yoyo);
    }

    void onDisable() override {
        if (!OBJ_button) return;
        tween::kill(*OBJ_button);
        OBJ_button->setLocalPosition({xPos, yPos, 0});
    }
};
