#pragma once

#include "engine/engine.h"

/// The templates of the enemy bullets and missiles, in the order of bullet::Kind and missile::Kind.
std::vector<Template> enemyBulletTemplates();
std::vector<Template> enemyMissileTemplates();
