#pragma once

#include "engine/engine.h"

/// What the New Year event's five missions count.
enum class EventTask { Days = 1, Kills, SupplyBoxes, Challenges, SpecialMissions };

/// The children of a seasonal pack's offer that an event writes.
enum class SeasonalPackPart { Dates = 2, Name };

/// Which seasonal event is running. Both are dormant: nothing calls the date check.
class EventManager final : public Component {
public:
    bool OK_NewYear = false;
    bool OK_Christmas = false;
    Ref<Object> OBJ_EventMissionIcon;
    Ref<Object> OBJ_ChristmasAttendIcon;

    /// Runs at every start, resume and day change. Calling Check_EeventDate() here would wake the events.
    void Start_Eevent() {}
    void Check_EeventDate();
    /// Does nothing unless the New Year event is on.
    void countProgress(EventTask task, int amount) const;
};
