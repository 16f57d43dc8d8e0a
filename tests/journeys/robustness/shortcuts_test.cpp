#include "support/journey.h"

namespace {

/// Ways out of a screen that pass by its own closing, and haste in the moment before a pop-up comes.
class ShortcutJourney : public Journey {
protected:
    ShortcutJourney() { game.load(Save::Middle).set("Timedeal", 2).set("Select_Flag", 2); }
};

TEST_F(ShortcutJourney, TheShopButtonClosesThePopupUnderIt) {
    game.boot().tap("LeftIcons/Attendance").tap("Gems/Buy").tap("QuestsTab").tap("AbilityTab");
    game.tap("Line1/Level1").tap("Gems/Buy");
    EXPECT_FALSE(game.shown("AbilityPopup"));
    game.back().back();
    EXPECT_EQ(gm().GS, GameState::Exit) << "a pop-up that is gone took a press";
}

TEST_F(ShortcutJourney, AModeLeftThroughTheShopDoesNotColourATestFlight) {
    game.boot().tap("LobbyMenu/Start").tap("EndlessIcon/Button").tap("Go");
    ASSERT_NE(gm().NUM_infinityMode, 0);
    game.tap("Coins/Buy").tap("HangarTab").tap("Craft5").tap("TestFlight").wait(3);
    EXPECT_TRUE(gm().OK_testPlay);
    EXPECT_EQ(gm().NUM_infinityMode, 0);
}

TEST_F(ShortcutJourney, NoRunStartsBeforeAPacksPurseIsPaid) {
    game.boot().tap("PacksIcon").tap("HeroPackS/Buy").confirmPurchase().step(3);
    EXPECT_FALSE(game.reachable("TestFlight"));
    game.tap("RewardPopup/Collect");
    EXPECT_TRUE(game.reachable("LobbyMenu/Start"));
}

}  // namespace
