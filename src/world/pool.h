#pragma once

#include "engine/engine.h"

/// The first object of `pool` that is not in use. When all are, a new copy is made under `group` and joins the pool.
inline Object& takePooled(Refs<Object>& pool, const Template& build, Object& group) {
    for (const Ref<Object>& pooled : pool) {
        if (Object* object = pooled.get(); object && !object->active()) return *object;
    }
    Object& made = instantiate(build, group);
    pool.emplace_back(made);
    return made;
}

/// Places a pooled object before showing it, because a projectile takes its direction as it is shown.
inline void launch(Object& pooled, Vec3 position, Quat rotation) {
    pooled.setPosition(position);
    pooled.setRotation(rotation);
    pooled.show();
}

inline void launch(Object& pooled, const Object& from) { launch(pooled, from.position(), from.rotation()); }
