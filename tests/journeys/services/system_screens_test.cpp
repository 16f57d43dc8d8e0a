/*
 * Checks two dialogs that interrupt the game, the start-up notice and the store's purchase
 * question, and what has to happen before play goes on.
 */
#include "support/journey.h"

class SystemScreens : public Journey {};

TEST_F(SystemScreens, NoticesHoldTheBootUntilEachHasBeenRead) {
    using Kind = platform::Notice::Kind;
    // Two notices are queued to show that they appear one at a time and in order. The OK button
    // closes the first and the back key the second.
    game.phone.notices = {{Kind::SaveDamaged, "/saves/old"}, {Kind::SaveNotWritten, "/saves/new"}};
    game.launch().wait(3);
    EXPECT_EQ(app().sceneName(), "LoadingScene");
    EXPECT_EQ(game.text("Notice/File"), "/saves/old");
    game.tap("Notice/OK");
    EXPECT_EQ(game.text("Notice/File"), "/saves/new");
    game.back().waitFor("SignInMenu", 3);
}

TEST_F(SystemScreens, TheStoreAsksBeforeItSells) {
    game.load(Save::Early).boot();
    int sold = 0;
    platform::store().initialize({{"pack", platform::Product::Kind::OneTime, "$4.99"}},
                                 {.completed = [&](const auto&) { ++sold; }});
    const auto buy = [&]() -> driver::Game& {
        platform::store().purchase("pack", "Pack");
        return game.step();
    };
    buy().back();
    EXPECT_EQ(sold, 0);
    EXPECT_EQ(gm().GS, GameState::Lobby);
    buy().confirmPurchase();
    EXPECT_EQ(sold, 1);
    // A one-time product that is already owned brings up no second question.
    EXPECT_FALSE(buy().shown("StoreDialog/Confirm"));
}
