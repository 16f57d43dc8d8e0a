/*
 * Flies the planes one after another against the same targets and presents their weapons in use.
 * Each round starts a new flight, makes the plane invulnerable and waits for the item display
 * before the first screen. The settle times come from a table with one row per plane.
 */
#include "core/game_mnger.h"
#include "driver/flight.h"
#include "driver/gallery/gallery.h"
#include "player/player.h"

namespace driver::gallery {

/// Each plane with the drone of its number, and each of its weapons at its height.
const Tour craftTour("craft", Save::Middle, [](Guide& game) {
    // Settle times passed to show, with the row chosen by plane number. A new plane needs a row
    // here, as the rows also set how many flights there are.
    static constexpr struct {
        float ultimate, sortie, blast;
    } moments[] = {{1.2F, 1.5F, 0.6F}, {1.6F, 1.3F, 0.5F}, {0.8F, 1.6F, 0.6F},  {1.2F, 0.9F, 0.75F},
                   {1.2F, 0.9F, 0.6F}, {1.6F, 0.8F, 0.8F}, {1.8F, 1.15F, 0.3F}, {2.2F, 1.5F, 0.4F}};
    const std::string targets = R"(waves = [
        { at = 1, enemy = "wasp", count = 4, formation = "vee", gap = 2.8, speed = 2, hp = 4, repeat = 12, every = 3 },
    ])";
    for (int plane = 0; const auto& moment : moments) {
        // The number is still zero-based here, so plane 3 flies level 31. The increment below then
        // turns it into the name "4" and moves the loop on.
        fly(game, {.level = 1 + 10 * plane, .plane = plane, .drone = plane, .levelText = targets});
        game.pilot.invulnerable = true;
        const std::string name = std::to_string(++plane);
        game.waitUntil([] { return GM->OBJ_GameplayUI_Item->active(); });
        game.show(name + "-main", 0.8F);
        game.tap(GM->BTN_skill->object());
        game.show(name + "-ultimate", moment.ultimate);
        game.wait(4).tap(GM->BTN_bomb->object());
        game.show(name + "-bomb", moment.sortie);
        // Counted from the screen before, so the first plane's detonation comes 1.5 + 0.6 = 2.1
        // after the bomb tap.
        game.show(name + "-detonation", moment.blast);
        game.wait(3);
        GM->player->PowerupShotStart();
        game.show(name + "-power", 1.2F);
    }
});

}  // namespace driver::gallery
