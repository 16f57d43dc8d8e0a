#pragma once

#include "engine/engine.h"

/// A pool of its own for a level object that cannot use the shared ones. It makes its copies when it starts.
class BulletPooler final : public Component {
public:
    /// The pooler that was created last.
    static inline Ref<BulletPooler> current;

    Template OBJ_pooledObject;
    int NUM_pooledAmount = 20;
    bool OK_willGrow = true;
    Refs<Object> pooledObjects;

    /// A copy that is not in use; null when all are and the pool may not grow.
    Object* GetPooledObject();

private:
    void onCreate() override { current = this; }
    void onStart() override;

    Ref<Object> tempAllBullet;
};
