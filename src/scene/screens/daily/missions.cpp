/*
 * Builds the daily missions screen: a board of point chests above a list of mission rows. The
 * static tables supply icons, points and prizes, and the row or chest index ties a table entry to
 * its widget. The widgets are stored with the game manager, the localizer, DailyMission and
 * DailyReward, while clicks lead either to a claim or to the place where the mission is done.
 * gm.DM must exist before the screen is built.
 */
#include "daily/daily_mission.h"
#include "daily/daily_reward.h"
#include "scene/screens/daily/daily_screens.h"
#include "scene/screens/daily/prize_tiles.h"

namespace scene {
namespace {

// A plain function pointer keeps the table constexpr, so an entry can be a static function or a
// lambda without captures, but not one that holds state.
struct MissionLook {
    const char* icon;
    /// Leads to where the mission is done.
    void (*go)();
};

void goToMap() { GM->Go_Map(); }

// Opens the shop as a whole first and then turns to its supply page.
void goToSupplies() {
    GM->Go_Shop();
    GM->Go_ShopSupply();
}

// Indexed by mission row, in step with missionTerms: moving an entry here alone would give a
// mission another one's icon and destination. The lambdas read GM at the click, not when the table
// is made.
constexpr PerMission<MissionLook> missionLooks{{
    {"icons/attendance", [] { GM->Go_DailyReward(); }},
    {"icons/target", goToMap},
    {"enemies/mule", goToMap},
    {"icons/coins", goToMap},
    {"icons/plane", DailyMission::Go_UpgradePlane},
    {"icons/drone", DailyMission::Go_UpgradeDrone},
    {"icons/wheel", [] { GM->Go_Roulette(); }},
    {"icons/medal", [] { GM->Go_MedalShopDailyMission(); }},
    {"icons/supply", goToSupplies},
    {"icons/supply_drone", goToSupplies},
}};

void addPointChests(Object& screen, DailyMission& missions) {
    constexpr float left = -450, length = 1010;
    constexpr std::array pictures{"icons/chest", "icons/chest_blue", "icons/chest", "icons/chest_gold",
                                  "icons/chest_violet"};
    const kit::Widget board = kit::panel(screen, "Points", {0, 680}, {1380, 340});
    kit::icon(board, "icons/point", {-565, 40}, 160);
    missions.Txt_DailyMissoinPoint = kit::label(board, "Total", {-565, -85}, {200, 90}, kit::Value);
    missions.slider_DailyMissoinPoint =
        kit::gauge(board, "Gauge", {left + length / 2, -95}, {length, 44}, kit::OrangeFill);
    // The last chest's points fill the gauge, which relies on the chests being listed in rising
    // order. The stops below stand at equal distances, so they match the fill as long as the
    // points rise in equal steps.
    missions.slider_DailyMissoinPoint->setMaxValue(static_cast<float>(DailyMission::chests.back().points));

    for (int chest = 0; chest < DailyMission::chestCount; ++chest) {
        const auto [points, prize] = DailyMission::chests[chest];
        // The last chest lands on the gauge's right end. With five chests the first stands at -450
        // + 1010 / 5 = -248 and the last at -450 + 1010 = 560.
        const float x = left + length * static_cast<float>(chest + 1) / DailyMission::chestCount;
        const kit::Widget button = kit::group(board, formatText("Chest{0}", chest + 1), {x, 55}, {184, 200});
        // A chest that can't be opened yet keeps its colours.
        button->add<Button>().greyWhenDisabled = false;
        // Chests are counted from 0 here and from 1 in the handler, hence the + 1.
        missions.Btn_DailyPointReward[chest] =
            button.disabled().onClick([&missions, chest] { missions.Get_DailyPointReward(chest + 1); });
        const kit::Widget ready = kit::claimableMark(button);
        kit::rays(ready, {0, 20}, 290);
        const kit::Widget picture = kit::icon(button, pictures[chest], {0, 28}, 140);
        kit::amount(picture, "Prize", prizePicture(prize), {0, -96}, {176, 54}).text(prizeCaption(prize));
        kit::claimedMark(button);
        kit::label(kit::panel(board, "Stop", {x, -95}, {112, 72}, kit::Pill), "Points", {0, 0}, {100, 60}, kit::Small)
            .text(std::to_string(points));
    }
}

void addMissionRow(Object& list, GameMnger& gm, int row) {
    auto& texts = *gm.LocalMng;
    // Placed at the origin like its siblings, because the list it goes into lays out its rows.
    const kit::Widget self = kit::panel(list, missionTerms[row].suffix, {0, 0}, {1340, 176}, kit::Row);
    kit::icon(self, missionLooks[row].icon, {-575, 0}, 130);
    texts.TXT_dailyMissionList[row] = kit::label(self, "Task", {-70, 30}, {840, 96}, {48}).left();
    gm.slider_DailyMissoin[row] = kit::gauge(self, "Gauge", {-160, -44}, {660, 36});
    kit::amount(self, "Points", "icons/point", {265, -44}, {160, 60}).text(std::to_string(missionTerms[row].points));

    const kit::Widget claim =
        kit::button(self, "Claim", {505, 0}, {280, 126}, kit::Confirm).disabled().onClick([&gm, row] {
            // gm.DM is read at the click, and the handler counts missions from 1.
            gm.DM->Get_DailyMissionReward(row + 1);
        });
    gm.BTN_MissionClaim[row] = claim;
    texts.TXT_dailyMissionClaimBtn[row] = claim;
    // Same place and size as Claim: a row offers one or the other, and the game manager holds
    // references to both.
    const kit::Widget go = kit::button(self, "Go", {505, 0}, {280, 126}, kit::Secondary).onClick(missionLooks[row].go);
    gm.OBJ_MissionGo[row] = go;
    texts.TXT_dailyMissionGoBtn[row] = go;
}

}  // namespace

void buildMissions(Object& parent, GameMnger& gm) {
    const kit::Widget screen = kit::screen(parent, "DailyMissions");
    gm.OBJ_DailyMissionMenu = screen;
    gm.LocalMng->TXT_dailyMission = kit::title(screen, 1040);
    gm.get<DailyReward>().TXT_RestTimer = kit::label(screen, "RestTimer", {0, 905}, {1000, 70}, kit::Caption);
    addPointChests(screen, *gm.DM);

    // Rows go under child 0, the list's content. They are 176 high at a pitch of 188, which leaves
    // 12 between them.
    const kit::Widget list = kit::rowList(screen, "List", {0, -55}, {1380, 1090}, 188);
    for (int row = 0; row < missionCount; ++row) addMissionRow(list.child(0), gm, row);
}

}  // namespace scene
