/*
 * Presents the hangar: planes, drones, their evolution, the abilities and the popups for newly won
 * craft. Levels, pieces and money are set in the save so that each tour meets the case it is
 * after, such as too few coins or enough pieces to evolve. The changes come before boot, and taps
 * do the rest.
 */
#include "core/game_mnger.h"
#include "driver/gallery/gallery.h"

namespace driver::gallery {

const Tour hangarTour("hangar", Save::Middle, [](Guide& game) {
    // The coins are kept low on purpose: the LevelUp tap below has to end in the message that they
    // are short.
    game.set("coin", 5000).set("Timedeal", 2).boot().tap("HangarTab");
    game.show("plane");
    game.tap("Skill4");
    game.show("skill");
    game.tap("LevelUp");
    game.show("coins-short");
    game.back().tap("Craft5");
    game.show("locked");
    game.tap("Craft8");
    game.show("pack-only");
    game.tap("DroneTab");
    game.show("drone");
    game.tap("Craft4");
    game.show("drone-locked");
    game.tap("Craft2").tap("EvolveInfo");
    game.show("evolve-drone");
    game.tap("Confirm");
    game.show("pieces-short");
});

const Tour evolutionTour("evolution", Save::Middle, [](Guide& game) {
    game.set("playerGradePlus1", 1).set("playerLevel1", 70).set("playerPiece1", 120);
    game.set("droneLevel1", 60).set("dronePiece1", 110).set("gem", 900).boot().tap("HangarTab");
    game.show("ready");
    game.tap("MaxLevel");
    game.show("information");
    // The default settle of 0.7 is added to this wait, so charging is presented 1.3 after the tap.
    // The result follows 5.7 later, when the animation is over.
    game.tap("Confirm").wait(0.6F);
    game.show("charging");
    game.wait(5);
    game.show("plane");
    game.back().tap("DroneTab").tap("Evolve").tap("ConfirmDrone").wait(6.5F);
    game.show("drone");
});

const Tour firstEvolutionTour("first-evolution", Save::Early, [](Guide& game) {
    game.set("playerLevel1", 20).set("playerPiece1", 45).boot().tap("HangarTab").tap("MaxLevel");
    game.show("offer");
});

const Tour abilityTour("abilities", Save::Middle, [](Guide& game) {
    // The ranks decide what the taps below find. With AbilityRank4 at 2, Level3 is next on that
    // line. With AbilityRank1 at 3, Level4 is next but costs more than the 5 stones, and Level2 is
    // already learned.
    game.set("stone", 5).set("AbilityRank1", 3).set("AbilityRank2", 1).set("AbilityRank4", 2).boot();
    game.wait(1).tap("QuestsTab").tap("AbilityTab");
    game.show("tree");
    game.tap("Line4/Level3");
    game.show("next");
    game.back().tap("Line1/Level4");
    game.show("stones-short");
    game.back().tap("Line1/Level2");
    game.show("learned");
});

const Tour newPlaneTour("new-plane", Save::Middle, [](Guide& game) {
    game.set("playerUnlock2", 0).boot().tap("Start").tap("Stage35");
    // Set on the running game after boot, and before the step back that makes the popup appear.
    game.gm().OK_stageClear = true;  // as on the way back from a victory
    game.wait(0.5F).back().waitFor("NewPlane");
    game.show("popup");
});

const Tour newDroneTour("new-drone", Save::Middle, [](Guide& game) {
    // The drone is locked first, so that claiming the star reward can unlock it.
    game.set("droneUnlock2", 0).set("StarReward", 2).boot().tap("Start").tap("StarRewards").tap("Offer/Claim");
    game.waitFor("NewDrone");
    game.show("popup");
});

}  // namespace driver::gallery
