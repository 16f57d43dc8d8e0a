/*
 * Follows a stage from its card through the flight to victory or defeat, and presents the
 * backgrounds of the places. Some moments are awaited in a real flight under the autopilot. Others
 * are forced by calling the game's own methods, such as clearing the stage or destroying the
 * plane, because waiting for them would be slow or uncertain. Conditions are used where the time
 * of an event varies, and fixed settle times where an animation follows a known start.
 */
#include "core/game_mnger.h"
#include "driver/flight.h"
#include "driver/gallery/gallery.h"
#include "player/player.h"

namespace driver::gallery {
namespace {

// Destroys the plane directly, so the defeat does not depend on an enemy hitting it.
void loseThePlane(Guide& game) { game.gm().OBJ_Player->get<Player>().PlayerDestroy(); }

const Tour cardTour("card", Save::Early, [](Guide& game) {
    game.boot().tap("LobbyMenu/Start").tap("Stage12");
    game.show("first-clear").tap("Difficulty1");
    game.show("locked").tap("Back").tap("Stage11").tap("Difficulty0");
    game.show("cleared").tap("Back").tap("PlaneStage6");
    game.show("plane-stage").tap("Back").tap("PlaneStage8");
    game.show("wrong-plane");
});

const Tour victoryTour("stage", Save::Early, [](Guide& game) {
    // Passes 200 to waitUntil in place of its default, as the flight to the boss and the fight
    // take long.
    const auto until = [&](const std::function<bool()>& condition) { game.waitUntil(condition, 200); };
    game.set("AdCoinCount", 3).boot().tap("LobbyMenu/Start").tap("Stage1").tap("StageCard/Play");
    game.pilot.engaged = game.pilot.invulnerable = true;
    // The times add up: the title comes at 2.7 and the waves at 18.7.
    game.show("cover", 0.9F).show("title", 1.8F).show("waves", 16);
    // The title slides in from the side, so the wait ends once it is less than 100 from the
    // centre.
    until([&] { return std::abs(game.gm().TXT_DestroyTitle->object().localPosition().x) < 100; });
    game.show("kill-banner", 0.3F);
    until([&] { return game.gm().OBJ_BossWarning->active(); });
    game.show("boss-warning").show("boss", 8);
    until([&] { return game.gm().OBJ_ClearMenu->active(); });
    game.show("clear", 1).waitFor("CoinAdPopup");
    game.show("advert-coins", 2).tap("CoinAdPopup/Close");
    game.show("victory");
});

const Tour defeatTour("setback", Save::Early, [](Guide& game) {
    fly(game);
    game.gm().start<&GameMnger::Tutorial_Bomb>();
    game.show("bomb-hint", 5).tap("Hud/Pause");
    game.show("pause").tap("PauseMenu/Home");
    game.show("give-up").tap("GiveUpConfirm/No");
    // The extra wait of 2 lets the count-down run out, so the plane is lost in flight and not
    // while the game is still held.
    game.show("count-down", 0.5F).wait(2);
    loseThePlane(game);
    // The wait after paying gives the plane time to return before it is destroyed again.
    game.show("continue", 2.5F).tap("ContinueMenu/Gems").wait(1);
    loseThePlane(game);
    game.show("second-continue", 2.5F).tap("ContinueMenu/Gems").wait(1);
    // Two continues have been used by now, so this third loss leads to the end of the game.
    loseThePlane(game);
    game.show("game-over", 2.6F).waitFor("ResultMenu/Done");
    game.show("defeat");
});

const Tour endlessTour("hud", Save::Middle, [](Guide& game) {
    game.set("Buff", 1).set("control", 1).boot();
    // Templates asked for from here on build nothing, which keeps the run empty. It is replaced
    // after boot and before the run starts.
    app().loadTemplate = [](const std::string&) { return [](Object&) {}; };
    game.gm().GameStart_Infinity(2);
    // Sets only the bar to a fifth and leaves NUM_playerHp as it is. The text, the warning effect
    // and the buff text are then started by hand.
    game.wait(6).gm().Slider_playerHp->setValue(game.gm().NUM_playerHp / 5);
    game.gm().Hp_Text();
    game.gm().OBJ_Player->get<Player>().LowHpEffect_Start();
    game.gm().On_BuffText();
    game.show("endless-low-health", 0.55F);
});

const Tour advertButtonTour("result", Save::Early, [](Guide& game) {
    fly(game);
    game.wait(6).gm().StageClear();
    game.waitFor("ResultMenu/Done");
    game.show("repeat-clear");
});

const Tour placesTour("place", Save::Early, [](Guide& game) {
    // Flies to the middle of a level and presents its place. The screen is named after the
    // background found there, so the name follows the level data.
    const auto showMiddleOf = [&game](int level, const char* time) {
        fly(game, {.level = level, .difficulty = 2});
        game.pilot.engaged = game.pilot.invulnerable = true;
        // Long enough to be well into the level. The autopilot is released just before the
        // picture, which is taken without settling.
        game.wait(52).pilot.engaged = false;
        game.show(game.gm().OBJ_CurrentBackground->name + time, 0);
    };
    // Runs from 0 to 130 in steps of 10, which gives levels 7 and 8, then 17 and 18, up to 137 and
    // 138: 14 places, each by day and by night.
    for (int lastBoss = 0; lastBoss < 140; lastBoss += 10) {
        showMiddleOf(lastBoss + 7, "-day");
        showMiddleOf(lastBoss + 8, "-night");
    }
    // The last place has no chapter: it is seen only from the one before.
    showMiddleOf(139, "-day");
    showMiddleOf(136, "-night");
});

}  // namespace
}  // namespace driver::gallery
