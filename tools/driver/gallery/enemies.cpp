/*
 * Presents the enemies twice: first standing still on one sheet, then in action on a firing range.
 * The sheet is laid out from picture sizes while time stands still. After that, waves are written
 * as level text, sent to the range and presented at the moment when their attack can be seen. Each
 * wave is removed before the next is sent, so the order of the demonstrations can change freely.
 */
#include "core/game_mnger.h"
#include "driver/firing_range.h"
#include "driver/gallery/gallery.h"
#include "scene/templates/enemies/bestiary.h"

namespace driver::gallery {
namespace {

/// Stands the whole bestiary in rows, with no time passing.
void showBestiary(Guide& game) {
    constexpr float scale = 0.72F;
    Object& sheet = GM->OBJ_tempCurrentLevel->add("Sheet");
    // The top left corner of the next free cell. Cells run to the right and rows run down.
    Vec2 at{-5.4F, 10.4F};
    float rowHeight = 0;
    // Stops time before the first enemy is built, so that none flies off or fires. It must be set
    // back to 1 at the end, or the waves sent later would not move.
    setTimeScale(0);
    for (const EnemyType& type : bestiary()) {
        // Skipped before the picture is looked up, so a strike takes no cell.
        if (type.role == EnemyType::Role::Strike) continue;
        // Pixels become world units, shrink with the stand and gain a gap of 0.2 by 0.5.
        const Vec2 size =
            Picture("enemies/" + std::string(type.name)).size() / engine::pixelsPerUnit * scale + Vec2{0.2F, 0.5F};
        // Starts a new row when the cell would pass the right edge: at x = 4 a cell 2 wide would
        // end at 6, beyond 5.5. The exchange moves down by the tallest cell of the old row and
        // resets the height for the new one.
        if (at.x + size.x > 5.5F) at = {-5.4F, at.y - std::exchange(rowHeight, 0)};
        // Stands are placed by their centre, so half the cell is added. A first cell of 2.2 by 2.5
        // puts its stand at (-4.3, 9.15).
        Object& stand = sheet.add("Stand", {at.x + size.x / 2, at.y - size.y / 2, 0});
        stand.setLocalScale(scale);
        instantiate([&](Object& self) { type.build(self); }, stand);
        at.x += size.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    GM->OBJ_GamePlayCanvas->hide();
    game.show("bestiary");
    GM->OBJ_GamePlayCanvas->show();
    sheet.destroy();
    setTimeScale(1);
}

struct Demonstration {
    const char* name;
    /// Enemies that stop side by side.
    std::vector<const char*> enemies;
    // Settle time after the wave is sent. The same enemies may appear again with a later moment,
    // as lancer and prism do at 2.4 for the warning and at 3.15 for the beam.
    float moment;
};

const Tour enemiesTour("enemies", Save::Middle, [](Guide& game) {
    FiringRange range(game, 23, 1);
    showBestiary(game);
    // Sends a wave, presents it, then clears both the wave and the bullets so that neither shows
    // up in the next picture.
    const auto present = [&](const char* name, const std::string& waves, float moment) {
        Object& sent = range.send(waves);
        game.show(name, moment);
        sent.destroy();
        GM->BulletDestroy();
    };

    for (const auto& [name, enemies, moment] :
         std::vector<Demonstration>{{"light-guns", {"wasp", "moth", "sickle", "hornet"}, 2.9F},
                                    {"spirals", {"spinner", "bunker"}, 5.6F},
                                    {"waves-and-bursts", {"manta", "locust"}, 4.2F},
                                    {"shells-and-missiles", {"mantis", "scorpion"}, 4.1F},
                                    {"guide-lines", {"heron", "beetle"}, 2.45F},
                                    {"ricochets", {"heron", "beetle"}, 4.7F},
                                    {"beam-warnings", {"lancer", "prism"}, 2.4F},
                                    {"beams", {"lancer", "prism"}, 3.15F},
                                    {"flame-snares-mortars", {"torch", "toad", "owl"}, 5.3F},
                                    {"heavies", {"condor", "whale"}, 4.8F},
                                    {"drones", {"hive"}, 5.6F},
                                    {"citadel", {"citadel"}, 6},
                                    {"surface", {"tank", "gunboat", "crab", "silo"}, 4.4F}}) {
        std::string waves;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // Splits a width of 10 into equal shares and puts each enemy in the middle of its
            // share: one stands at 0, two at -2.5 and 2.5, four at -3.75, -1.25, 1.25 and 3.75.
            const double x = 10 * ((static_cast<double>(i) + 0.5) / static_cast<double>(enemies.size()) - 0.5);
            // Doubled braces print as single ones. The hold of 8 is longer than the latest moment
            // in the table, which is 6.
            waves += fmt::format(R"({{at = 0, enemy = "{}", x = {}, motion = "hover", hold = 8}},)", enemies[i], x);
        }
        present(name, waves, moment);
    }
    // The second diver enters 4 later, so at 10.5 it has been under way for 6.5.
    present("divers", R"({at = 0, enemy = "kraken", x = 2.5}, {at = 4, enemy = "orca", x = -3})", 10.5F);
    present("hazards",
            R"({at = 0, enemy = "bomb", x = -2}, {at = 1, enemy = "seeker", x = 1}, {at = 2, enemy = "saw", x = 4},
                          {at = 3, enemy = "mine", count = 3, formation = "row", x = -3}, {at = 3, enemy = "mule", x = 1})",
            6.2F);
    const std::string strikes =
        R"({at = 0, enemy = "rocket", x = -3}, {at = 0.9, enemy = "beam", x = 3}, {at = 0.8, enemy = "rocket", from = "left", y = 3})";
    // The same strikes are sent twice, since present destroys them after one picture.
    present("strike-warnings", strikes, 2);
    present("strikes", strikes, 2.8F);
});

}  // namespace
}  // namespace driver::gallery
