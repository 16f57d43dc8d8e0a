#include "world/handouts.h"

#include "core/game_mnger.h"
#include "world/pool.h"

Object& freeBullet(int kind) {
    return takePooled(GM->ReturnBulletList(kind), GM->OBJ_EBullet.at(kind), *GM->OBJ_TempBulletGroup);
}

Object& freeMissile(int kind) {
    return takePooled(GM->ReturnMissileList(kind), GM->OBJ_EMissile.at(kind), *GM->OBJ_TempBulletGroup);
}

Object& freeExplosion(int kind) {
    return takePooled(GM->pooledExplosion.at(kind), GM->Eff_EnemyExplosion.at(kind), *GM->OBJ_TempEffectGroup);
}

void fireRing(int kind, int count, Vec3 centre) {
    for (int i = 0; i < count; ++i) {
        const int angle = i * (360 / count);
        launch(freeBullet(kind), centre, euler(0, 0, static_cast<float>(angle)));
    }
}
