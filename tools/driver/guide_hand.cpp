/*
 * Follows the tutorial's pointing hand, and shortens the way to it with a run won at once and a
 * ready-made save.
 */
#include "driver/guide_hand.h"

#include "core/game_mnger.h"

namespace driver {

std::string tapWherePointed(Game& game) {
    constexpr const char* hand = "Pointers/Hand";
    game.wait(1.2F).waitFor(hand, 5);
    const Vec2 point = engine::localToScreen(game.find(hand));
    std::string button = engine::hitTest(currentScene().canvas(), point)->object().name;
    // The hit test takes screen points, but tapAt() counts from the middle of the canvas.
    game.tapAt(point - engine::canvasSize / 2.F);
    return button;
}

void winAtOnce(Game& game) {
    // Each template now loads as a function that leaves its object as it is.
    app().loadTemplate = [](const std::string&) { return [](Object&) {}; };
    game.waitUntil([&] { return game.gm().GS == GameState::Gameplay && !game.gm().OK_backLock; });
    game.gm().StageClear();
    game.waitFor("ResultMenu/Done");
    if (game.shown("CoinAdPopup")) game.tap("CoinAdPopup/Close");
}

void saveNewPlayer(Game& game, int stagesCleared) {
    for (int stage = 1; stage <= stagesCleared; ++stage) game.set(std::to_string(stage), 1);
    game.set("coin", 500).set("playerLevel1", 3).set("droneLevel1", 3).set("review", 9);
}

}  // namespace driver
