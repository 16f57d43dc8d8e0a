#pragma once

#include "daily/prize.h"
#include "scene/kit/kit.h"

namespace scene {

Picture prizePicture(Prize prize);
/// It tells how rare the prize is.
kit::Skin prizeSkin(Prize prize);
/// Its amount, or a craft's name, in the current language.
std::string prizeCaption(Prize prize);
/// A kit::rewardTile that shows a prize.
kit::Widget prizeTile(Object& parent, Prize prize, Vec2 at, Vec2 size = {220, 240});

/// One day of a calendar: a disabled button, named for its day, whose children are those of CalendarDayPart.
kit::Widget calendarDay(Object& parent, int day, Prize prize, Vec2 at, Vec2 size, kit::Skin skin = kit::Row);
/// The frame that a rule moves to the claimable day, with the word "Claim" on its foot.
kit::Widget dayHighlight(Object& parent, Vec2 size);

}  // namespace scene
