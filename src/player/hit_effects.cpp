/*
 * Makes ten hidden copies in advance, all placed under GM->OBJ_TempEffectGroup.
 */
#include "player/hit_effects.h"

#include "core/game_mnger.h"

Refs<Object> makeHitEffectRing(const Template& effect) {
    Refs<Object> ring(10);
    for (Ref<Object>& copy : ring) copy = instantiate(effect, *GM->OBJ_TempEffectGroup).hide();
    return ring;
}
