/*
 * Strings together the taps that lead into a mode's run and out of it, and waits on the game's
 * state where the next tap depends on it.
 */
#include "driver/mode_runs.h"

#include "core/game_mnger.h"

namespace driver {

Game& openMode(Game& game, std::string_view mode) {
    return game.tap("LobbyMenu/Start").wait(1.2F).tap(formatText("{0}Icon/Button", mode));
}

void pickCraft(Game& game, int plane, int drone) {
    // Craft count from 0, the picker's buttons from 1: plane 0 taps plane1.
    game.tap("PlaneSlot").tap(formatText("PlanePicker/plane{0}", plane + 1));
    game.tap("DroneSlot").tap(formatText("DronePicker/drone{0}", drone + 1));
}

void takeOff(Game& game, std::string_view button) {
    game.tap(button).tap("BuffOffer/Start");
    // giveUpRun() begins with the back key, so its lock must be off too.
    game.waitUntil([&gm = game.gm()] { return gm.playing() && !gm.OK_backLock; });
}

void clearRun(Game& game) {
    game.gm().StageClear();
    awaitMenus(game);
}

void giveUpRun(Game& game) { game.back().tap("PauseMenu/Home").tap("GiveUpConfirm/Yes"); }

void awaitMenus(Game& game, float limit) {
    game.waitUntil([&] { return game.gm().OBJ_MainCanvas->active(); }, limit);
}

void awaitResult(Game& game) {
    game.waitUntil([&] { return game.gm().OBJ_IconBtn[IconBtn::Back]->active(); });
}

}  // namespace driver
