#pragma once

#include "engine/engine.h"

/// What a run counts of the stage world, and the things that lie in it.
class StageTally : public virtual Component {
public:
    int NUM_allEnemies = 0;
    int NUM_destroyEnemies = 0;
    int NUM_PlayerDestroyEnemies = 0;
    int NUM_sawEnemies = 0;
    int NUM_GetCoinsMission = 0;
    int NUM_earnedCoins = 0;

    std::vector<Template> OBJ_coin;
    Refs<Object> pooledCoins;
    Refs<Object> pooledCoins2;
    Ref<Object> OBJ_itemShield;
    Ref<Object> OBJ_itemHp;
    Ref<Object> OBJ_itemBomb;
    Ref<Object> OBJ_PowItem;
    Ref<Object> OBJ_WallL;
    Ref<Object> OBJ_WallR;
};
