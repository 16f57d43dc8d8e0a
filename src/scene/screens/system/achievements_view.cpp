/*
 * Shows the achievements page of the platform's game service. The cards are first gathered into
 * one list from the tables of service ids, then laid out as rows in a scroll area, counting those
 * unlocked for the gauge on top. The page is a snapshot: an unlock that arrives while it is open
 * appears when the page is next built.
 */
#include "core/game_mnger.h"
#include "scene/screens/system/system_views.h"
#include "services/game_service_ids.h"
#include "services/score_format.h"

namespace scene::system_views {
namespace {

struct AchievementCard {
    std::string id;
    Picture picture;
    std::string title;
    std::string task;
};

// The order here is the order on the page. Plane and drone names come from GM->LocalMng, so both
// pointers must be set before the page opens.
std::vector<AchievementCard> achievementCards() {
    std::vector<AchievementCard> cards{{GameServiceIds::achievement_tutorial, "icons/upgrade",
                                        words("system.achievementTutorial"), words("system.achievementTutorialTask")}};
    for (int chapter = 1; const char* id : GameServiceIds::stageClears) {
        cards.push_back({id, "icons/boss", formatText(words("system.achievementChapter"), chapter),
                         formatText(words("system.achievementStageTask"), chapter * 10)});
        ++chapter;
    }
    // Counting starts at 1, which leaves out the first plane. Names are indexed from 0 but
    // pictures are numbered from 1, so index 1 goes with "planes/plane2". The drones below work
    // the same way.
    for (int plane = 1; const char* id : GameServiceIds::planesOwned) {
        cards.push_back({id, formatText("planes/plane{0}", plane + 1), GM->LocalMng->STR_playerName[plane],
                         words("system.achievementPlaneTask")});
        ++plane;
    }
    for (int drone = 1; const char* id : GameServiceIds::dronesOwned) {
        cards.push_back({id, formatText("drones/drone{0}", drone + 1), GM->LocalMng->STR_droneName[drone],
                         words("system.achievementDroneTask")});
        ++drone;
    }
    for (int number = 1; const auto& rank : GameServiceIds::killRanks) {
        // The post-increment gives this row its number and moves on to the next, so the first rank
        // reads the text ending in 1.
        cards.push_back({rank.achievement, "icons/target", words(formatText("system.achievementKillRank{0}", number++)),
                         formatText(words("system.achievementKillTask"), groupedDigits(rank.kills))});
    }
    return cards;
}

void achievementRow(Object& list, Vec2 at, const AchievementCard& card, bool unlocked) {
    const auto row = kit::panel(list, card.id, at, {1300, 210}, unlocked ? kit::GoldRow : kit::Row);
    const auto tile = kit::panel(row, "Tile", {-540, 0}, {176, 176}, unlocked ? kit::GoldTile : kit::DarkTile);
    kit::icon(tile, card.picture, {0, 0}, 146)->appearance.grey = !unlocked;
    kit::label(row, "Title", {20, 42}, {880, 84}, {62, unlocked ? kit::colors::gold : Color::white})
        .left()
        .text(card.title);
    kit::label(row, "Task", {20, -44}, {880, 84}, {46, unlocked ? Color::white : kit::colors::sky})
        .left()
        .text(card.task);
    kit::image(row, unlocked ? "Unlocked" : "Locked", unlocked ? "icons/tick" : "icons/lock", {555, 0}, {110, 110});
}

}  // namespace

void achievements(Object& parent, platform::Platform& phone) {
    // Closing only clears the flag. The system overlay notices the change at its next refresh and
    // removes the page then, so the handler does not destroy the button that is calling it.
    const auto close = [&phone] { phone.gameServices.achievementsShown = false; };
    const auto page = kit::screen(parent, "Achievements").show();
    onBackKey(page, close);
    kit::title(page, 1150).text(words("system.achievementTitle"));
    kit::closeButton(page, {630, 1170}).onClick(close);

    const std::vector<AchievementCard> cards = achievementCards();
    // Rows are 210 high at a pitch of 226, which leaves a gap of 16.
    const kit::Grid grid{.count = static_cast<int>(cards.size()), .columns = 1, .pitch = {1320, 226}};
    const auto list = kit::scroll(page, "List", {0, -200}, {1360, 2080}, grid.size());
    int earned = 0;
    for (int index = 0; index < grid.count; ++index) {
        const bool unlocked = phone.gameServices.isUnlocked(cards[index].id);
        // Child 0 of the scroll widget is the content that moves; rows added to the widget itself
        // would not scroll with it.
        achievementRow(list.child(0), grid[index], cards[index], unlocked);
        earned += unlocked ? 1 : 0;
    }

    const auto progress = kit::labelledGauge(page, "Progress", {60, 950}, {1120, 80}, kit::OrangeFill);
    progress.text(formatText("{0} / {1}", earned, grid.count));
    // The tutorial card is always in the list, so the count is never 0. The casts keep the
    // fraction: 3 of 12 gives 0.25, where integers would give 0.
    progress.part<Slider>().setValue(static_cast<float>(earned) / static_cast<float>(grid.count));
    kit::icon(page, "icons/trophy", {-580, 955}, 150);
}

}  // namespace scene::system_views
