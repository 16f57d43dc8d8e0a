/*
 * Lays samples of the interface widgets on one sheet and presents it as a single screen. The tour
 * boots the game, opens an empty kit screen on the current canvas and passes it to four helpers,
 * each of which fills its own part. Positions are fixed by hand relative to the sheet, so the
 * helpers share no state but must keep out of each other's space.
 */
#include "scene/kit/kit.h"

#include "driver/gallery/gallery.h"

namespace driver::gallery {
namespace {

// Rows run downwards from y = 800 to y = 280. A new sample needs a free place among these numbers,
// since nothing here arranges them.
void addButtonSamples(Object& sheet) {
    kit::button(sheet, "Start", {-460, 800}, {440, 190}).text("START");
    // The chain changes its target: the first text goes to the button, child(1) steps to its
    // second child, and the last text fills in the price there.
    kit::priceButton(sheet, "Buy", {0, 800}, {440, 190}, kit::Premium, "icons/gem").text("Buy").child(1).text("1200");
    kit::button(sheet, "Free", {460, 800}, {440, 190}, kit::Confirm, "icons/advert").text("Free");
    // Labels in Korean, Chinese and Japanese show whether the button font has glyphs for these
    // scripts.
    kit::button(sheet, "Korean", {-460, 610}, kit::buttonSize, kit::Secondary).text("시험 비행");
    kit::button(sheet, "Chinese", {0, 610}, kit::buttonSize, kit::Danger).text("放弃任务");
    kit::button(sheet, "Japanese", {460, 610}, kit::buttonSize, kit::Quiet).text("アップグレード");
    kit::priceButton(sheet, "Play", {-290, 440}, {780, 150}, kit::Primary, "icons/energy")
        .text("PLAY")
        .child(1)
        .text("X6");
    kit::button(sheet, "Disabled", {320, 440}, {400, 150}).text("Claim").disabled();
    kit::iconButton(sheet, "Back", "icons/back", {610, 440});

    kit::tab(sheet, "First", {-510, 280}, {340, 116}, /*chosen=*/true).text("Normal");
    kit::countBadge(kit::tab(sheet, "Second", {-160, 280}, {340, 116}).text("Hard")).show().text("3");
    kit::toggle(sheet, "Off", {170, 280});
    // Shows a child that the toggle beside it leaves as created, so both states can be compared.
    kit::toggle(sheet, "On", {400, 280}).child(1).show();
    kit::checkbox(sheet, "Check", {610, 280}).child(0).show();
}

void addMeterSamples(Object& sheet) {
    constexpr std::array currencies{"icons/energy", "icons/coin", "icons/gem"};
    // The index picks both the icon and the place, so the 3 in the loop must match the size of the
    // array.
    for (int i = 0; i < 3; ++i)
        kit::buyButton(
            kit::counter(sheet, "Counter", currencies[i], {kit::spread(i, 3, 470), 1190}, 430).text("12480"));
    // Text and bar are set apart and have to agree: 13 / 20 = 0.65.
    kit::labelledGauge(sheet, "Gauge", {-350, 130}, {640, 70}).text("13/20").part<Slider>().setValue(0.65F);
    kit::slider(sheet, "Slider", {350, 130}, 560).part<Slider>().setValue(0.4F);
}

void addRewardSamples(Object& sheet) {
    const kit::Widget panel = kit::panel(sheet, "Rewards", {0, -300}, {1360, 680});
    kit::heading(panel, "Heading", {0, 270}, 1240).text("보상 · 奖励 · 報酬");
    // One row, as count and columns are both 5, so the vertical pitch can be 0. Tiles 220 wide at
    // a pitch of 256 leave a gap of 36.
    const kit::Grid grid{.count = 5, .columns = 5, .pitch = {256, 0}, .centre = {0, 90}};
    // The tile is built and labelled first, then handed to the mark. The final show therefore acts
    // on what claimedMark returns.
    kit::claimedMark(kit::rewardTile(panel, "Claimed", "icons/coins", grid[0]).text("1180")).show();
    kit::claimableMark(kit::rewardTile(panel, "Claimable", "icons/gems", grid[1], {220, 240}, kit::GoldTile).text("50"))
        .show();
    kit::tag(kit::rewardTile(panel, "Tagged", "icons/key_plane", grid[2]).text("3"), "New", {40, 116}).text("NEW");
    kit::rewardTile(panel, "Rare", "icons/stone", grid[3], {220, 240}, kit::VioletTile).text("10");
    kit::lockedMark(kit::rewardTile(panel, "Locked", "icons/medal", grid[4]).text("25")).show();

    const kit::Widget row = kit::panel(panel, "Row", {0, -190}, {1260, 190}, kit::Row);
    // Goes two levels down and shows one child only, so the stars are seen in a mixed state.
    kit::stars(row, "Stars", {-470, 0}, 3, 84).child(0).child(0).show();
    // A long German sentence tests how text fits a box of 620 by 160.
    kit::label(row, "Task", {10, 0}, {620, 160}).left().text("Zerstöre 60 % der feindlichen Flugzeuge");
    kit::amount(row, "Reward", "icons/coin", {480, 0}).text("500");
}

void addOrnamentSamples(Object& sheet) {
    kit::ribbon(sheet, "Ribbon", {0, -760}, 1000).text("VICTORY");
    kit::menuButton(sheet, "Daily", "icons/gift", {-540, -1020}).text("Daily").child(2).show();
    kit::menuButton(sheet, "Ranking", "icons/ranking", {-280, -1020}).text("排行榜");
    // Added before the icon at the same centre and at twice its size, so the rays reach out around
    // it.
    kit::rays(sheet, {110, -1040}, 560);
    kit::icon(sheet, "icons/gem_chest", {110, -1040}, 280);
    kit::sticker(sheet, "Sale", {500, -1030}, 240).text("-50%");
}

const Tour kitTour("kit", Save::Middle, [](Guide& game) {
    // Has to come first, because the sheet is placed on the canvas of the scene that is then
    // current.
    game.boot();
    const kit::Widget sheet = kit::screen(currentScene().canvas(), "WidgetSheet").show();
    kit::title(sheet).text("Widgets");
    addButtonSamples(sheet);
    addMeterSamples(sheet);
    addRewardSamples(sheet);
    addOrnamentSamples(sheet);
    game.show("widgets");
});

}  // namespace
}  // namespace driver::gallery
