/*
 * Picks an enemy's weapon by stage, and shows or hides level objects after a delay. Starting or
 * showing an object sets a delayed call, and that call does the work later.
 */
#include "world/waves/switches.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"

void SetActiveEnemyWeapon::onStart() {
    // With NUM_level 20, stage 19 is easy and stage 20 is not.
    const bool easy = GM->NUM_currentLevel < NUM_level;
    OBJ_weapon->setActive(!easy);
    if (OBJ_EasyWeapon) OBJ_EasyWeapon->setActive(easy);
}

void SetActiveObject::onEnable() {
    const int difficulty = GM->NUM_currentDifficulty;
    const bool chosen = (difficulty == Easy && Difficult1) || (difficulty == Normal && Difficult2) ||
                        (difficulty >= Hard && Difficult3);
    if (chosen || !(Difficult1 || Difficult2 || Difficult3)) callAfter<&SetActiveObject::Obj_On>(time);
}

void SetActiveObject::Obj_On() {
    if (OBJ_Enemy) {
        Target_Obj = instantiate(OBJ_Enemy, object());
        Target_Obj->setLocalPosition({0, 0, 0});
    } else {
        Target_Obj->show();
    }
}

void SetActiveObject_Random::onStart() {
    callAfter<&SetActiveObject_Random::ObjectOn>(static_cast<float>(StartTime.at(randomIndex(StartTime.size()))));
}

void SetActiveObject_Random::ObjectOn() { OBJ.at(randomIndex(OBJ.size()))->show(); }

void SetActiveFalseObject::onEnable() {
    // Delayed calls outlast hiding, so one left from an earlier showing would cut the new one
    // short.
    cancelCall<&SetActiveFalseObject::Obj_Off>();
    callAfter<&SetActiveFalseObject::Obj_Off>(time);
}
