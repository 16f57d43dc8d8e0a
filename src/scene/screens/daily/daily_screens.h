#pragma once

#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/layers.h"

namespace scene {

void buildAttendance(Object& parent, GameMnger& gm);
void buildCalendar(Object& parent, GameMnger& gm);
void buildPlayTime(Object& parent, GameMnger& gm);
void buildMissions(Object& parent, GameMnger& gm);
void buildAdvertBox(const Layers& layers, GameMnger& gm);
void buildQuests(Object& parent, GameMnger& gm);
void buildStarMilestones(Object& parent, GameMnger& gm);
void buildChristmas(const Layers& layers, GameMnger& gm);
void buildNewYear(Object& parent, GameMnger& gm);

/// A label for a text whose <size> tags count in small points: `points` come out as `style.size` canvas units.
kit::Widget magnifiedLabel(Object& parent, std::string name, Vec2 at, Vec2 size, kit::TextStyle style, float points);

}  // namespace scene
