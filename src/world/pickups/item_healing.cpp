/*
 * Fills a progress image while the plane is in the zone, drains it otherwise, and heals when it is
 * full. The trigger callbacks only set OK_healing, which the Healing routine reads every frame.
 */
#include "world/pickups/item_healing.h"

#include "core/game_mnger.h"
#include "frontend/texts/localizing_mnger.h"
#include "frontend/vibration.h"
#include "modes/missions/game_mode.h"
#include "world/layers.h"

void Item_Healing::onStart() {
    if (auto& mission = GM->get<GameMode>(); !mission.OK_textView) {
        OBJ_canvas->show();
        TXT_stay->setText(GM->LocalMng->STR_sMission.at(5));
        mission.OK_textView = true;
    }
    start<&Item_Healing::Healing>();
}

void Item_Healing::onTriggerEnter(Collider& other) {
    if (other.layer() == layers::Player) OK_healing = true;
}

void Item_Healing::onTriggerExit(Collider& other) {
    if (other.layer() == layers::Player) OK_healing = false;
}

Routine Item_Healing::Healing() {
    for (;;) {
        // A plane that is shot down inside the zone never reports leaving it.
        if (OK_healing && !GM->OBJ_Player->active()) OK_healing = false;
        // Filling and draining run at the same rate: two seconds inside and one outside leave a
        // full-size third.
        IMG_slider->setFill(IMG_slider->fill() + (OK_healing ? 1.F : -1.F) * deltaTime() / waitTime);
        if (IMG_slider->fill() >= 1) break;
        if (OK_healing) Vibration::CreateOneShot(5, 5);
        co_await nextFrame();
    }
    GM->AS_respwan->play();
    // No wait follows the loop, so the heal is given in the same frame as the zone goes.
    object().parent()->hide();
    GM->Eff_HpItem->reshow();
    GM->Item_Hp();
}
