#pragma once

#include "engine/engine.h"
#include "world/projectiles/kinds.h"

/// The templates of the enemy bullets and missiles, in the order of bullet::Kind and missile::Kind.
std::array<Template, bullet::KindCount> enemyBulletTemplates();
std::array<Template, missile::KindCount> enemyMissileTemplates();
