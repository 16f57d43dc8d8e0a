#pragma once

#include "engine/engine.h"

/// The children of a day's button in the attendance pop-up and the Christmas calendar.
enum class CalendarDayPart { Prize, ClaimedMark };

/// The plane and the drone that attendance earns.
inline constexpr int attendanceCraft = 3;

inline void markDayClaimed(const Object& day) {
    day.get<Button>().setInteractable(false);
    day.child(CalendarDayPart::ClaimedMark).show();
}

/// Makes a day claimable and puts the highlight, a sibling of the days, on it.
inline void offerDay(const Object& day, Object& highlight, float scale = 1) {
    day.get<Button>().setInteractable(true);
    day.child(CalendarDayPart::ClaimedMark).hide();
    highlight.setLocalScale(scale);
    highlight.setLocalPosition(day.localPosition());
    highlight.show();
}
