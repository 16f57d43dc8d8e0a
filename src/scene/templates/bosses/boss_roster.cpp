#include "scene/levels/boss_roster.h"

std::span<const BossType> bossRoster() { return {}; }
