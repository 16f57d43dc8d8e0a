/*
 * Boots a mid-game save into the lobby, then taps through to stage 3's card.
 */
#include "support/journey.h"

class Smoke : public Journey {};

TEST_F(Smoke, BootsToTheLobbyAndReachesAStageCard) {
    game.load(Save::Middle).boot();
    EXPECT_EQ(gm().GS, GameState::Lobby);
    game.tap("LobbyMenu/Start").tap("Stage3");
    EXPECT_EQ(gm().GS, GameState::MapSelectMenu);
}
