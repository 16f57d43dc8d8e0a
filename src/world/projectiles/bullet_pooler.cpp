/*
 * Fills a pool with hidden copies at the start and hands out idle ones.
 */
#include "world/projectiles/bullet_pooler.h"

#include "world/pool.h"

void BulletPooler::onStart() {
    tempAllBullet = object().scene().root().add("BulletGroup");
    for (int i = 0; i < NUM_pooledAmount; ++i)
        pooledObjects.emplace_back(instantiate(OBJ_pooledObject, *tempAllBullet).hide());
}

Object* BulletPooler::GetPooledObject() {
    const bool allBusy = std::ranges::all_of(pooledObjects, [](const Ref<Object>& pooled) { return pooled->active(); });
    // Null means that every copy is in use and growth is off; an empty pool counts as all busy.
    return allBusy && !OK_willGrow ? nullptr : &takePooled(pooledObjects, OBJ_pooledObject, *tempAllBullet);
}
