/*
 * Builds a page of video cards, two to a row, with one card for each ID in the platform settings.
 * A card's index picks its place, plane and caption and is passed to gm.Go_Youtube on a click.
 */
#include "core/game_mnger.h"
#include "platform/settings.h"
#include "scene/kit/kit.h"
#include "scene/screens/services/service_screens.h"

namespace scene {
namespace {

/// Each video shows one plane over one place.
void videoCard(Object& page, Vec2 at, int video, GameMnger& gm) {
    // There are eight places, and at() throws std::out_of_range beyond them, so a ninth video
    // needs a ninth place.
    constexpr std::array places{"islands", "desert", "forest", "snow", "city", "canyon", "volcano", "orbit"};
    const auto card = kit::panel(page, formatText("Video{0}", video + 1), at, {650, 480}).onClick([&gm, video] {
        gm.Go_Youtube(video);
    });

    // The place picture is 700 by 640 and the still only 606 by 336, which is why the group
    // carries a Clip.
    const auto still = kit::group(card, "Still", {0, 50}, {606, 336});
    still->add<engine::Clip>();
    kit::image(still, "Place", formatText("backgrounds/{0}_1", places.at(video)), {0, 0}, {700, 640});
    kit::image(still, "Plane", formatText("planes/plane{0}", video + 1), {-90, -10}, {340, 340}).turned(-25);
    kit::icon(kit::panel(card, "Play", {190, 50}, {140, 140}, kit::Round), "icons/play", {6, 0}, 70);
    // The name is read inside the lambda, so the caption uses the one that LocalMng holds when the
    // text is worked out.
    followText(kit::label(card, "Caption", {0, -175}, {600, 96}).part<Label>(),
               [&gm, video] { return formatText(tr("online.videoCaption"), gm.LocalMng->STR_playerName[video]); });
}

}  // namespace

void buildVideoList(Object& layer, GameMnger& gm) {
    // The lobby's start pins the list to the top edge.
    const Vec2 top{0, kit::screenSize.y / 2};
    const auto anchor = kit::group(layer, "VideoMenu", top).hide();
    gm.OBJ_YoutubeMenu = anchor;
    // Undoes the anchor's offset, so the page is back in the middle. It is shown here so that the
    // anchor alone decides whether the list is seen.
    const auto page = kit::screen(anchor, "Page").at(-top).show();
    bindText(kit::title(page, 1150).part<Label>(), "online.videosTitle");

    const kit::Grid grid{
        .count = std::ssize(platform::settings::videoIds), .columns = 2, .pitch = {680, 510}, .centre = {0, 0}};
    for (int video = 0; video < grid.count; ++video) videoCard(page, grid[video], video, gm);
}

}  // namespace scene
