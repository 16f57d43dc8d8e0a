#pragma once

#include "engine/engine.h"

/// The packs that sell a plane with its drone.
class PackOffers : public virtual Component {
public:
    Ref<Object> OBJ_SwipeHeroMenu;

    void Check_HeroPackIcon() {}
    void Start_HeroPackTime() {}
    void Go_ShopHero() {}
    void Go_InappPlane() {}
};
