#pragma once

#include "driver/mode_runs.h"
#include "support/journey.h"

using driver::awaitMenus, driver::awaitResult, driver::clearRun, driver::giveUpRun, driver::openMode, driver::pickCraft,
    driver::takeOff;

/// A player at stage 36 with three craft of each kind, 25,000 coins, 400 gems and 120 medals, on a Wednesday.
class ModeJourney : public Journey {
protected:
    ModeJourney() {
        game.load(Save::Middle).set("Select_Flag", 2);
        game.pilot.invulnerable = true;
    }

    /// Moves the calendar and lets the day's resets run.
    void passDays(int days) { game.setDate(now().addDays(days)).wait(2.5F); }

    void expectFlying(int plane, int drone) {
        EXPECT_EQ(gm().NUM_currentPlayer, plane);
        EXPECT_EQ(gm().NUM_currentDrone, drone);
        EXPECT_EQ(gm().OBJ_Player, gm().OBJ_AllPlayer[plane]);
    }

    /// What is saved once the count-ups have ended.
    int settled(const std::string& key) { return game.wait(3).savedInt(key); }
};
