/*
 * Checks that a pool of two copies reuses hidden ones and makes a third only when growing is
 * allowed.
 */
#include "world/projectiles/bullet_pooler.h"

#include <gtest/gtest.h>

TEST(BulletPoolers, HandOutFreeCopiesAndGrowOnlyIfAllowed) {
    engine::App application;
    auto& pooler = currentScene().root().add("Pooler").add<BulletPooler>();
    pooler.OBJ_pooledObject = [](Object&) {};
    pooler.NUM_pooledAmount = 2;
    pooler.OK_willGrow = false;
    application.step();

    Object& first = pooler.GetPooledObject()->show();
    pooler.GetPooledObject()->show();
    EXPECT_EQ(pooler.GetPooledObject(), nullptr);
    first.hide();
    // Being shown is what marks a copy as taken; once hidden, the same object is handed out again.
    EXPECT_EQ(pooler.GetPooledObject(), &first);

    first.show();
    pooler.OK_willGrow = true;
    EXPECT_NE(pooler.GetPooledObject(), nullptr);
    EXPECT_EQ(pooler.pooledObjects.size(), 3);
}
