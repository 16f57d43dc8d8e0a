#pragma once

#include "core/pending_credits.h"
#include "engine/engine.h"

/// The road from a run back to the menus, and what every run hands to the long-term counters on the way.
class WayHome : public virtual Component {
public:
    /// Ends the run and opens the screen that its mode returns to.
    void Go_Home();
    /// The same stage again. Without the energy for it the run is given up and the energy shop opens.
    void Replay();

    /// Takes the run off the screen and brings the menus back.
    void leaveRun();
    /// After a run in lent craft.
    void returnOwnCraft();
    void addLifetimeKills();
    void DailyMissionResultCheck();
    void restartLobbyTimers();

    /// Runs `show` now in the menus. During a run it waits until the menus are back and free of the back lock, so
    /// that nothing of theirs appears over the run; quitting runs it as well.
    void afterRun(std::function<void()> show);

private:
    void openResultOfCountedRun();
    Routine showWhatWaited();

    std::vector<PendingCredits::Ticket> waiting_;
};
