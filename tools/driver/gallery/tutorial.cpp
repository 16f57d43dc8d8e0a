/*
 * Follows the pointing hand of the tutorial for new players, presenting each screen before tapping
 * where the hand points. Stages are won at once, so only the guidance is walked through.
 */
#include "driver/gallery/gallery.h"
#include "driver/guide_hand.h"

namespace driver::gallery {
namespace {

// A screen is presented once, however many taps follow. The names must match the order in which
// the hand leads on, as nothing here checks them.
void followHand(Guide& game, std::initializer_list<const char*> screens, int tapsOnEach = 1) {
    for (const char* screen : screens) {
        game.show(screen, 1.2F);
        for (int tap = 0; tap < tapsOnEach; ++tap) tapWherePointed(game);
    }
}

}  // namespace

const Tour firstGuidesTour("tutorial", Save::Fresh, [](Guide& game) {
    game.boot().tap("Guest");
    followHand(game, {"lobby", "map", "card"});
    winAtOnce(game);
    game.tap("ResultMenu/Done");
    followHand(game, {"back", "to-hangar"});
    // Needs a call of its own, because the hand is followed three times on this one screen.
    followHand(game, {"plane"}, 3);
    followHand(game, {"to-drone"});
    followHand(game, {"drone"}, 3);
    followHand(game, {"to-lobby", "second-start", "second-stage"});
});

const Tour starGuideTour("tutorial-stars", Save::Fresh, [](Guide& game) {
    saveNewPlayer(game, 5);
    game.boot();
    game.show("lobby").tap("LobbyMenu/Start");
    followHand(game, {"map", "list"});
});

const Tour challengeGuideTour("tutorial-challenge", Save::Fresh, [](Guide& game) {
    // Prepares the save before boot, and the StarReward value is added to it afterwards so that it
    // is not overwritten.
    saveNewPlayer(game, 10);
    game.set("StarReward", 1).boot().tap("LobbyMenu/Start").tap("Stage11").tap("StageCard/Play");
    winAtOnce(game);
    followHand(game, {"result", "map", "menu", "slots"});
});

}  // namespace driver::gallery
