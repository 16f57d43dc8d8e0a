#pragma once

#include "core/game_mnger.h"
#include "driver/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using driver::Save;

/// The fixture of every test that runs the whole game: `class ShopJourney : public Journey {};`.
class Journey : public testing::Test {
protected:
    driver::Game game;

    GameMnger& gm() const { return game.gm(); }
    /// One of the managers beside GameMnger.
    template <class T>
    T& manager() const {
        return gm().object().template get<T>();
    }
    /// The analytics events sent so far, as `Name parameter="text" parameter=7`.
    std::deque<std::string>& events() { return game.phone.analytics.recent; }
};
