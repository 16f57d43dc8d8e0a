/*
 * Builds the ranking page and the popup that explains the score. The page holds two alternatives,
 * the lists and a sign-in panel, which both start hidden, as does the flag button. Row objects are
 * collected in LeaderboardManager: first the podium and then the Top list go into OBJ_RankGroup,
 * and the Own list goes into OBJ_MyRankGroup. Rows are appended, so the order of creation sets
 * their index.
 */
#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/services/service_screens.h"
#include "services/leaderboard_manager.h"
#include "services/social_mnger.h"

namespace scene {
namespace {

constexpr Vec2 rankRowSize{1280, 116};
// Leaves a gap of 10 between rows that are 116 tall.
constexpr float rankRowPitch = 126;

/// An empty place in a list, and over it the hidden row that a player fills.
Object& rankRow(Object& list, int number, Vec2 at, bool numbered) {
    const auto place =
        kit::panel(list, formatText("Place{0}", number), at, rankRowSize, kit::Row).tint(Color::white.withAlpha(0.35F));
    const auto row = kit::panel(place, "Row", {0, 0}, rankRowSize, kit::Row).hide();
    // Flag, Rank, Name and Score are created in the same order as in podium, so a row has the same
    // sequence of children in either place.
    kit::image(row, "Flag", {}, {-400, 0}, {140, 105});
    kit::label(row, "Rank", {-550, 0}, {150, 90});
    kit::label(row, "Name", {-30, 0}, {560, 90}).left();
    kit::label(row, "Score", {440, 0}, {340, 90}, kit::Value).right();
    // The number belongs to the place and not to the hidden row, so a place without a player still
    // shows it.
    if (numbered) kit::label(place, "Number", {-550, 0}, {150, 90}, kit::Caption).text(std::to_string(number));
    return row;
}

// firstRow is the number of leading rows to leave out. With 3, the first row made is Place4, bears
// the number 4, and listRows - 3 rows are made in all. With 0, the places stay without numbers.
void rankList(Object& parent, std::string name, Vec2 at, float height, int firstRow, Refs<Object>& rows) {
    const auto well = kit::panel(parent, std::move(name), at, {1340, height}, kit::Well);
    const kit::Grid grid{.count = LeaderboardManager::listRows - firstRow, .columns = 1, .pitch = {1300, rankRowPitch}};
    const auto list = kit::scroll(well, "List", {0, 0}, {1320, height - 36}, grid.size());
    for (int index = 0; index < grid.count; ++index) {
        rows.push_back(rankRow(list.child(0), firstRow + index + 1, grid[index], firstRow > 0));
    }
}

// Appends its rows in the order of steps: gold, silver, bronze. It has to run before the Top list
// is built, or these three would not lead OBJ_RankGroup.
void podium(Object& parent, Refs<Object>& rows) {
    struct Step {
        float x;
        float height;
        const char* crown;
        kit::Skin skin;
    };
    constexpr Step steps[] = {{0, 520, "icons/crown_gold", kit::GoldTile},
                              {-450, 450, "icons/crown_silver", kit::Tile},
                              {450, 410, "icons/crown_bronze", kit::VioletTile}};
    constexpr float floor = 160;
    kit::rays(parent, {0, 640}, 760, kit::colors::gold.withAlpha(0.5F));
    for (int place = 1; const Step& step : steps) {
        // A panel is placed by its centre, so half the height is added to stand the blocks on the
        // floor at 160. The gold one is centred at 160 + 260 = 420 and its top is at 680.
        const auto block = kit::panel(parent, formatText("Podium{0}", place++), {step.x, floor + step.height / 2},
                                      {430, step.height}, step.skin);
        kit::icon(block, step.crown, {0, step.height / 2}, 170);
        kit::icon(block, "icons/account", {0, 50}, 130).tint(kit::colors::night.withAlpha(0.4F));
        // The Holder is hidden while the row in it is active, so the Holder must be shown for the
        // row to appear. In rankRow it is the row itself that is hidden.
        const auto row = kit::group(kit::group(block, "Holder").hide(), "Row");
        kit::image(row, "Flag", {}, {0, 50}, {216, 162});
        // An empty group without a label. It keeps Name and Score at the same positions among the
        // children as in rankRow.
        kit::group(row, "Rank");
        kit::label(row, "Name", {0, -66}, {390, 76});
        kit::label(row, "Score", {0, -142}, {390, 76}, {60});
        rows.push_back(row);
    }
}

void playerCard(Object& page, GameMnger& gm) {
    const auto card = kit::panel(page, "Player", {0, 930}, {1340, 190});
    kit::icon(card, "icons/account", {-570, 0}, 140);
    auto& social = *gm.social;
    social.TXT_Ranking[SocialMnger::NameLabel] = kit::label(card, "Name", {-100, 40}, {760, 76}, {62}).left();
    social.TXT_Ranking[SocialMnger::ScoreLabel] =
        kit::label(card, "Score", {-100, -40}, {760, 70}, {54, kit::colors::gold}).left();
    kit::iconButton(card, "ScoreInfo", "icons/help", {400, 0}).onClick(gm, &GameMnger::Go_ScoreInfo);
    kit::iconButton(card, "Achievements", "icons/trophy", {560, 0}).onClick(social, &SocialMnger::ShowAchievementUI);
}

}  // namespace

void buildRankingScreen(Object& layer, GameMnger& gm) {
    auto& boards = gm.get<LeaderboardManager>();
    const auto page = kit::screen(layer, "RankingMenu");
    gm.OBJ_RankingMenu = page;
    bindText(kit::title(page, 1150).part<Label>(), gm.LocalMng->TXT_Ranking[3]);

    const auto lists = kit::group(page, "Lists").hide();
    boards.OBJ_RankingGroup = lists;
    podium(lists, boards.OBJ_RankGroup);
    playerCard(lists, gm);
    bindText(kit::label(lists, "NameHeading", {-30, 100}, {560, 64}, kit::Caption).left().part<Label>(),
             gm.LocalMng->TXT_Ranking[2]);
    bindText(kit::label(lists, "ScoreHeading", {440, 100}, {340, 64}, kit::Caption).right().part<Label>(),
             gm.LocalMng->TXT_Ranking[1]);
    rankList(lists, "Top", {0, -240}, 600, LeaderboardManager::podiumRows, boards.OBJ_RankGroup);
    bindText(kit::heading(lists, "OwnHeading", {0, -605}, 1340).part<Label>(), "online.rankingOwn");
    rankList(lists, "Own", {0, -850}, 380, 0, boards.OBJ_MyRankGroup);

    const auto signIn = kit::panel(page, "SignInPanel", {0, 60}, {1200, 1200}).hide();
    boards.OBJ_SignInPanel = signIn;
    kit::button(signIn, "SignIn", {0, -420}, {760, 180}, kit::Primary, "icons/account")
        .onClick(boards, &LeaderboardManager::Login_Leaderboard);
    kit::rays(signIn, {0, 250}, 680);
    kit::icon(signIn, "icons/ranking", {0, 250}, 420);
    bindText(kit::label(signIn, "Message", {0, -150}, {1040, 260}, {62}).part<Label>(), "online.rankingSignIn");

    // Belongs to the page and not to Lists, so it has to be shown and hidden separately.
    gm.OBJ_selectFlagBtn = kit::iconButton(page, "ChangeFlag", "icons/flag", {600, -1170})
                               .onClick(gm, &GameMnger::Go_RankingFlagMenu)
                               .hide();
}

void buildScoreInfo(Object& layer, GameMnger& gm) {
    const auto popup = kit::popup(layer, "ScoreInfo", {1260, 760}).onClose(gm, &GameMnger::Close_ScoreInfo);
    gm.OBJ_ScoreInfoMenu = popup;
    // The rule's title is a whole formula, too long for the plate.
    popup.title().at({0, -10}).fontSize(58)->size = {1120, 150};
    kit::label(popup, "Sum", {0, -210}, {1060, 130}, kit::Heading);
    kit::panel(popup.frame(), "Well", {0, -210}, {1120, 170}, kit::Well);
    // Takes the place at the top of the popup, since the title was moved down to hold the formula.
    bindText(kit::label(popup, "Heading", {0, 374}, {760, 108}, kit::Heading).part<Label>(),
             "online.rankingScoreTitle");
    kit::icon(popup, "icons/ranking", {0, 175}, 200);
}

}  // namespace scene
