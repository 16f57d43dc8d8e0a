/*
 * Covers the way from the first start to the lobby and the map. The tours differ mainly in the
 * save they begin with: fresh for signing in, early for a map with locked stages, late for its
 * end. Rewards are the exception, as they are requested from the game manager directly.
 */
#include "core/game_mnger.h"
#include "driver/gallery/gallery.h"

namespace driver::gallery {

const Tour firstRunTour("first-run", Save::Fresh, [](Guide& game) {
    // Called apart from boot, so that the loading screen can be presented after only 0.15, before
    // boot goes on to the sign-in.
    game.launch();
    game.show("boot", 0.15F);
    game.boot();
    game.show("sign-in");
});

const Tour lobbyTour("lobby", Save::Middle, [](Guide& game) {
    game.set("energy", 37).set("MyRank", 2).boot();
    game.show("home");
    game.tap("Energy/Buy");
    game.show("energy-shop");
    game.tap("ForGems");
    game.show("reward");
    game.tap("Collect").tap("Options");
    game.show("options");
    game.tap("Graphics/Choice");
    game.show("graphics");
    game.tap("Quality1").tap("Links/Language");
    game.show("language");
    // Three steps back: out of the language list, out of the options, and once more to bring up
    // the question about leaving.
    game.back().back().back();
    game.show("exit-with-advert");
    // The save changes before boot, but the energy is added to the running game afterwards. The
    // same two places, energy shop and exit, then look different.
    game.set("FirstBuyReward", 1).boot().gm().addEnergy(300);
    game.tap("Energy/Buy");
    game.show("energy-plenty");
    game.back().back();
    game.show("exit");
});

// No one screen hands out all twelve kinds.
const Tour rewardTour("rewards", Save::Middle, [](Guide& game) {
    game.boot();
    for (int first = 1; first <= 12; first += 4) {
        for (int place = 0; place < 4; ++place) {
            // With first at 5, the places 0 to 3 give the kinds 5 to 8 at x = -375, -125, 125 and
            // 375. The four lie side by side before one tap collects them.
            game.gm().showReward(static_cast<RewardKind>(first + place), "250",
                                 250.F * static_cast<float>(place) - 375);
        }
        game.show(formatText("kinds-from-{0}", first));
        game.tap("Collect");
    }
});

const Tour mapTour("map", Save::Early, [](Guide& game) {
    game.boot().tap("LobbyMenu/Start").wait(1);
    game.show("progress");
    game.tap("WeeklyBossIcon/Button");
    game.show("mode-locked");
    game.wait(2).drag({0, 900}, {0, -900}, 0.3F).wait(2);
    game.show("ahead");
    // Three quick drags against the direction of the one above, to go back past the starting point
    // to the first stage.
    game.drag({0, -900}, {0, 900}, 0.1F).drag({0, -900}, {0, 900}, 0.1F).drag({0, -900}, {0, 900}, 0.1F).wait(2);
    game.show("start");
});

const Tour starGateTour("star-gate", Save::Early, [](Guide& game) {
    // Stages are saved under their plain number. Marking 1 to 19 as played leaves stage 20 as the
    // next one, and the loop below does the same for stage 50.
    for (int stage = 1; stage < 20; ++stage) game.set(std::to_string(stage), 1);
    game.boot().tap("LobbyMenu/Start").tap("Stage20");
    game.show("first");
    for (int stage = 20; stage < 50; ++stage) game.set(std::to_string(stage), 1);
    game.boot().tap("LobbyMenu/Start").tap("Stage50");
    game.show("later");
});

const Tour lateMapTour("late-map", Save::Late, [](Guide& game) {
    game.boot().tap("LobbyMenu/Start").wait(1);
    game.show("end");
});

}  // namespace driver::gallery
