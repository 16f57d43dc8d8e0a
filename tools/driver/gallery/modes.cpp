/*
 * Presents the special game modes before, during and after a run. A tour usually opens the mode,
 * picks the craft, takes off and flies for a while, then ends the run as won or given up. Results
 * and earlier scores are written into the save where playing for them would take too long. The run
 * helpers act on the game as it stands, so they must be called in this order.
 */
#include "core/game_mnger.h"
#include "driver/gallery/gallery.h"
#include "driver/mode_runs.h"

namespace driver::gallery {
namespace {

/// Lets the autopilot fly for a while.
Guide& flyFor(Guide& game, float duration) {
    // Both flags are switched on, but only the autopilot is switched off again. The plane stays
    // invulnerable, so it survives the pictures and steps that follow.
    game.pilot.engaged = game.pilot.invulnerable = true;
    game.wait(duration);
    game.pilot.engaged = false;
    return game;
}

}  // namespace

const Tour challengesTour("challenges", Save::Middle, [](Guide& game) {
    // Gives the keys ChallengeBuff_1 to ChallengeBuff_3 the values 1 to 3 before the game boots.
    for (const int buff : {1, 2, 3}) game.set(formatText("ChallengeBuff_{0}", buff), buff);
    openMode(game.boot(), "Challenge");
    game.show("menu").tap("Challenge2/Go");
    game.show("screen").tap("PlaneSlot");
    game.show("planes").back().tap("DroneSlot");
    game.show("drones").back();
    pickCraft(game, 1, 2);
    game.show("ready").tap("Launch");
    game.show("free-buff").tap("FreeOffer/Health");
    game.show("buff-held", 1.2F).back();
    takeOff(game);
    // The argument is evaluated first, so the plane flies for 6 before the run is cleared.
    clearRun(flyFor(game, 6));
    game.show("won", 2).waitFor("Collect").tap("Collect");
    // Waits for the result before going back, since the next challenge is opened from the menu
    // behind it.
    awaitResult(game);
    game.back().tap("Challenge3/Go");
    pickCraft(game, 0, 0);
    takeOff(game);
    giveUpRun(game);
    game.show("lost", 1.5F).back();
    game.show("played");
});

const Tour specialMissionsTour("special-missions", Save::Middle, [](Guide& game) {
    openMode(game.boot(), "SpecialMission");
    game.show("menu");
    // These two missions are only looked at. Mission 1 is flown and given up, and mission 4 is
    // flown and won, so the last screen shows both outcomes.
    for (const int mission : {2, 3}) {
        game.tap(formatText("Mission{0}/Go", mission)).tap(formatText("Choice{0}", mission));
        game.show(formatText("mission{0}", mission)).back();
    }
    game.tap("Mission1/Go");
    takeOff(game.show("mission1"));
    // A settle of 0 presents the moment at which the autopilot lets go. With the default, the
    // plane would drift on without a pilot.
    flyFor(game, 14).show("chase", 0);
    giveUpRun(game);
    game.show("failed", 1.5F).back().tap("Mission4/Go");
    takeOff(game);
    flyFor(game, 16).show("hold-the-line", 0);
    clearRun(game);
    game.show("complete", 2).back();
    game.show("played");
});

const Tour endlessTour("endless", Save::Middle, [](Guide& game) {
    game.set("Select_Flag", 2).set("UserFlag", 60).set("Infinity_Medal", 74).set("InfinityMain_RewardDone", 1);
    game.set("InfinityBomb_TotalScore", 430).set("InfinityBomb_RewardDone", 2).set("InfinityRoket_Play", 2);
    openMode(game.boot(), "Endless");
    game.show("menu").tap("PrizeInfo");
    game.show("prizes").back().tap("Rockets/Go");
    // Passes LaunchForGems in place of the default of takeOff, which the bomb run below uses.
    takeOff(game.show("rockets"), "LaunchForGems");
    flyFor(game, 25).show("rocket-run", 0);
    giveUpRun(game);
    awaitResult(game);
    // Signs in between the two runs, so only the bomb run ends with a signed-in player. The
    // callback takes whatever arguments come and ignores them.
    game.phone.gameServices.signIn(platform::SignInMode::Interactive, [](auto...) {});
    game.back().tap("Bombs/Go");
    takeOff(game);
    flyFor(game, 25).show("bomb-run", 0);
    giveUpRun(game);
    game.show("record", 2.5F);
});

const Tour raidTour("raid", Save::Middle, [](Guide& game) {
    // The damage is stored as a float and the other values as integers. The second set of values
    // below keeps the same types.
    game.set("Raid_BossDamage", 12'400.F).set("Raid_Reward", 2).set("Raid_Plane", 1'000'000);
    openMode(game.boot(), "Raid");
    game.show("screen").tap("PlaneSlot");
    game.show("planes").back();
    pickCraft(game, 0, 1);
    takeOff(game);
    flyFor(game, 10).show("fight", 0);
    // The whole chain runs before openMode: leave the flight, change the save, boot again. The
    // finished raid is thus read from the save and not fought for.
    openMode(game.quit()
                 .set("Raid_BossDamage", 27'200.F)
                 .set("Raid_Reward", 5)
                 .set("Raid_Score", 43'120)
                 .set("Raid_BestScore", 43'120)
                 .boot(),
             "Raid");
    game.show("complete");
});

const Tour weeklyTour("weekly", Save::Middle, [](Guide& game) {
    openMode(game.set("60", 1).set("WeeklyClear3_2", 1).boot(), "WeeklyBoss");
    game.show("menu").tap("Boss3/Go");
    // Two drags of 700 to the left pass from one level to the next. The later drag of 1350 to the
    // right goes back before a craft is picked.
    game.show("level").drag({400, 500}, {-300, 500}, 0.3F);
    game.show("failed").drag({400, 500}, {-300, 500}, 0.3F);
    game.show("locked").drag({-650, 500}, {700, 500}, 0.3F).wait(1);
    pickCraft(game, 2, 0);
    takeOff(game);
    clearRun(game);
    game.show("won", 1.7F);
});

}  // namespace driver::gallery
