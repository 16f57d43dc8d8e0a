/*
 * Passes requests for enemy bullets, missiles and explosions on to the lists that GM keeps.
 */
#include "world/handouts.h"

#include "core/game_mnger.h"
#include "world/pool.h"

Object& freeBullet(int kind) {
    return takePooled(GM->ReturnBulletList(kind), GM->OBJ_EBullet.at(kind), *GM->OBJ_TempBulletGroup);
}

Object& freeMissile(int kind) {
    return takePooled(GM->ReturnMissileList(kind), GM->OBJ_EMissile.at(kind), *GM->OBJ_TempBulletGroup);
}

void showExplosion(int kind, Vec3 at) { GM->GetEnemyExplosion(kind, at.x, at.y, at.z); }

void fireRing(int kind, int count, Vec3 centre) {
    for (int i = 0; i < count; ++i) {
        // The division drops the remainder: 7 bullets stand 51 degrees apart, which leaves 54
        // between the last and the first.
        const int NUN_bulletRotate = i * (360 / count);
        launch(freeBullet(kind), centre, euler(0, 0, static_cast<float>(NUN_bulletRotate)));
    }
}
