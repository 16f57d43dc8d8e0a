#pragma once

#include "engine/engine.h"

/// A free flight through stage 1 in craft that the player may not own.
class TestFlight : public virtual Component {
public:
    /// The hangar's button: the craft on show, at a high grade.
    void GameStart_TestPlay();
    /// A pack offer's button: the pack's plane and drone.
    void GameStart_TestPlayPack(int PackNum);
    /// Gives the player's own craft back and returns to where the flight began.
    void TestPlayEnd();

private:
    void lendCraft(int plane, int drone);
};
