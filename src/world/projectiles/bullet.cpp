/*
 * Gives projectiles their velocity as they are shown, and lets the reflecting kind turn at walls.
 */
#include "world/projectiles/bullet.h"

#include "world/heading.h"
#include "world/layers.h"
#include "world/plane_target.h"

void Bullet::BulletInit() {
    object().hide();
    // Keeps the starting speed, since guns overwrite speed on launch.
    EOriginSpeed = speed;
}

void Bullet::BulletLaunch() { flyAlongUp(object(), speed); }

void BulletReflect::onEnable() {
    NewDir = object().up();
    get<Body>().velocity = NewDir * speed;
    bounceCnt = 3;
}

void BulletReflect::onCollisionEnter(const Contact& contact) {
    // The count goes 3, 2, 1 over two bounces; the third wall makes it 0.
    if (contact.other.tag() == tags::Wall && --bounceCnt > 0) {
        NewDir = glm::reflect(NewDir, contact.normal);
        get<Body>().velocity = NewDir * speed;
        return;
    }
    if (contact.other.tag() == tags::Player && planeInPlay()) strikePlane(get<Bullet>().Atk);
    object().hide();
}
