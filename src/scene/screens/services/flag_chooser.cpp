/*
 * Builds a scrolling grid of flag pictures in which a click sends the flag's number to
 * LeaderboardManager::SelectFlag. Number, grid cell, object name and picture file all come from
 * the same loop index, with the country codes cut out of one packed string. The list and its
 * selection marker are handed to LeaderboardManager, the page itself to GameMnger.
 */
#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/services/service_screens.h"
#include "services/leaderboard_manager.h"

namespace scene {
namespace {

/// The countries of flags 1 to 210. Saves and scores hold a flag by its number, so their order must stay.
constexpr std::string_view countryCodes =
    "ad ae af ag al am ao ar at au aw az ba bb bd be bf bg bh bi bj bm bn bo br bs bt bw by bz ca cd cf cg ch "
    "ci ck cl cm cn co cr cu cv cw cy cz de dj dk dm do dz ec ee eg er es et fi fj fm fo fr ga gb gd ge gh gi "
    "gl gm gn gq gr gt gu gw gy hk hn hr ht hu id ie il in iq ir is it jm jo jp ke kg kh ki km kn kp kr kw ky "
    "kz la lb lc li lk lr ls lt lu lv ly ma mc md me mg mh mk ml mm mn mo mr mt mu mv mw mx my mz na nc ne ng "
    "ni nl no np nr nz om pa pe pf pg ph pk pl pr ps pt pw py qa ro rs ru rw sa sb sc sd se sg si sk sl sm sn "
    "so sr ss st sv sy sz td tg th tj tl tm tn to tr tt tv tw tz ua ug us uy uz va vc ve vn vu ws ye za zm zw ";
// Two letters and a blank. The blank after the last code counts too, or the length check below
// fails.
constexpr std::size_t codeWidth = 3;
static_assert(countryCodes.size() == codeWidth * (FlaggedScore::flagCount - 1));

/// Flag 0 is for those who choose none.
std::string flagName(int flag) {
    // Flags count from 1 while offsets count from 0: flag 3 reads at (3 - 1) * 3 = 6 and gives
    // "af".
    return flag == 0 ? "_united_nations" : std::string(countryCodes.substr((flag - 1) * codeWidth, 2));
}

}  // namespace

void buildFlagChooser(Object& layer, GameMnger& gm) {
    auto& boards = gm.get<LeaderboardManager>();
    const auto page = kit::screen(layer, "FlagMenu");
    gm.OBJ_SelectFlagMenu = page;
    bindText(kit::title(page, 1150).part<Label>(), gm.LocalMng->TXT_Ranking[4]);
    bindText(kit::label(page, "Hint", {0, 990}, {1300, 120}, kit::Caption).part<Label>(), "online.rankingFlagHint");

    // Flags 0 to 210 make 211 cells, so five columns need 43 rows, the last holding a single flag.
    const kit::Grid grid{.count = FlaggedScore::flagCount, .columns = 5, .pitch = {256, 206}};
    const auto well = kit::panel(page, "Well", {0, -50}, {1360, 1920}, kit::Well);
    const auto flags = kit::scroll(well, "List", {0, 0}, {1340, 1880}, grid.size() + Vec2{0, 30}).child(0);
    boards.OBJ_FlagGroup = flags;
    for (int flag = 0; flag < grid.count; ++flag) {
        kit::image(flags, formatText("Flag{0}", flag), "flags/" + flagName(flag), grid[flag], {248, 186})
            .onClick([&boards, flag] { boards.SelectFlag(flag); });
    }
    // Parented to the first picture, so the marker starts on flag 0.
    const auto marker = kit::panel(flags.child(0), "Selected", {0, 0}, {284, 224}, kit::Selection);
    kit::icon(marker, "icons/tick", {88, -56}, 96);
    boards.OBJ_selectIcon = marker;

    bindText(kit::button(page, "Confirm", {0, -1145}, {640, 180})
                 .onClick(gm, &GameMnger::Close_RankingFlagMenu)
                 .part<Label>(),
             "online.confirm");
}

}  // namespace scene
