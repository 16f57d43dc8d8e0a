/*
 * Gives engine tests an application whose clock moves by whole steps, on demand.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

/// An application with an empty scene, and a log for components to write to.
class EngineTest : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    Object& root() { return application.scene().root(); }
    Object& canvas() { return application.scene().canvas(); }
    void step(int count = 1) {
        while (count-- > 0) application.step();
    }
    // Rounding keeps float error from losing a step: 0.45 s is 27 steps at 60 a second.
    void wait(float duration) { step(static_cast<int>(std::lround(duration * engine::Clock::stepsPerSecond))); }
    Log takeLog() { return std::exchange(log, {}); }

    // Declared before the application and so destroyed after it, which lets components log to the
    // end.
    Log log;
    engine::App application;
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.001F; }
