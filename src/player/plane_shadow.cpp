/*
 * Hides the first child for three seconds after enabling, then shows it and rewrites the object's
 * rotation about every 0.01 seconds; with Vibration::OK_rowSpec set, none of this starts.
 */
#include "player/plane_shadow.h"

#include "frontend/vibration.h"

void PlayerFollow_Shadow::onEnable() {
    if (!Vibration::OK_rowSpec) restart<&PlayerFollow_Shadow::Start_ShadowFollow>();
}

Routine PlayerFollow_Shadow::Start_ShadowFollow() {
    object().child(0).hide();
    co_await seconds(3);
    object().child(0).show();
    while (true) {
        const Quat turn = object().rotation();
        object().setRotation(euler(turn.x, 0, turn.z));
        co_await seconds(0.01F);
    }
}

void PlayerShadow_Option::onStart() {
    if (Vibration::OK_rowSpec) object().hide();
}
