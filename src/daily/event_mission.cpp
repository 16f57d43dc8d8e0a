/*
 * Pays points for missions and takes them back in a small shop. Each ladder keeps two saved
 * numbers, its progress and its claimed steps, and the second picks the goal that the first must
 * reach. Claiming raises Num_EventPoint and buying lowers it, and savePoints() writes the change
 * out before the redraw. Check_EventMission() and Check_EventMissionReward() each redraw one tab,
 * then join the two tabs' badges into the icon's.
 */
#include "daily/event_mission.h"

#include "core/game_mnger.h"

namespace {

// Goals are running totals, since a claim takes nothing off the progress. In the second row, 900
// with one step claimed meets the goal of 800; after that claim the row shows 900/1500.
constexpr std::array<std::array<int, Event_Mission::steps>, Event_Mission::ladderCount> eventLadders{{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    {300, 800, 1500, 2400, 3500, 4800, 6300, 8000, 10000, 12000, 14000, 16000, 18000, 20000},
    {3, 6, 10, 14, 19, 24, 30, 36, 43, 50, 58, 66, 75, 84},
    {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 18, 21, 24, 27},
    {2, 4, 6, 8, 12, 15, 18, 21, 25, 29, 33, 37, 41, 45},
}};

// Rows and items count from 0 in the code and from 1 in the keys, so row 0 is saved under
// EventMissionDone_1.
std::string stepsClaimedKey(int row) { return formatText("EventMissionDone_{0}", row + 1); }
std::string itemsBoughtKey(int item) { return formatText("EventMission_Reward{0}", item + 1); }

// Row 0 saves day changes, not days: with none counted it reads 1, which meets its first goal at
// once.
int eventProgress(int row) {
    const int saved = Prefs::GetInt(Event_Mission::progressKey(row + 1));
    if (row > 0) return saved;
    return saved > Event_Mission::steps ? Event_Mission::steps : saved + 1;  // the opening day is the first log-in
}

}  // namespace

// The points are loaded first, because the shop's redraw compares them with the prices.
void Event_Mission::Start_EventMission() {
    Num_EventPoint = Prefs::GetInt("EventMission_Point");
    Txt_EventPoint->setNumber(Num_EventPoint);
    followText(*Txt_EventMenuTitle, GM->LocalMng->STR_EventMissionTitle);
    Check_EventMission();
    Check_EventMissionReward();
    Go_EventMissionGroup();
}

// Works on saved values alone, so it needs no component and can run while the icon is hidden.
void Event_Mission::Reset_EventMission() {
    Prefs::SetInt("EventMission_Point", 0);
    for (int row = 0; row < ladderCount; ++row) {
        Prefs::SetInt(stepsClaimedKey(row), 0);
        Prefs::SetInt(progressKey(row + 1), 0);
    }
    for (int item = 0; item < itemCount; ++item) Prefs::SetInt(itemsBoughtKey(item), 0);
}

// The effect of an earlier claim is hidden first, so the menu does not open with it.
void Event_Mission::Go_EventMission() const {
    GM->OK_EventMissionPopup = true;
    Eff_GetMissionPoint->hide();
    OBJ_EventMissionMenu->show();
}

void Event_Mission::Close_EventMission() const {
    GM->OK_EventMissionPopup = false;
    OBJ_EventMissionMenu->hide();
}

// The open tab's badge is hidden by switching off its image, not its object. Whether the object is
// active records that something can be claimed or bought, and Check_EventMissionAlarm() reads
// that.
void Event_Mission::showTab(bool missions) const {
    OBJ_EventMissionGroup->setActive(missions);
    OBJ_EventRewardGroup->setActive(!missions);
    OBJ_MissionAlarm->get<Image>().setEnabled(!missions);
    OBJ_RewardAlarm->get<Image>().setEnabled(missions);
}

void Event_Mission::Check_EventMission() const {
    OBJ_MissionAlarm->hide();
    for (int row = 0; row < ladderCount; ++row) {
        const int claimed = std::clamp(Prefs::GetInt(stepsClaimedKey(row)), 0, steps);
        const bool complete = claimed == steps;
        // A finished ladder has no goal at index 14, so it is drawn as 1 of 1, a full gauge.
        const int goal = complete ? 1 : eventLadders[row][claimed];
        const int progress = complete ? 1 : eventProgress(row);
        const bool claimable = !complete && progress >= goal;

        const Object& shown = *OBJ_EventMissionList[row];
        auto& gauge = shown.child(EventMissionPart::Gauge).get<Slider>();
        gauge.setMaxValue(static_cast<float>(goal));
        gauge.setValue(static_cast<float>(progress));
        shown.child(EventMissionPart::Progress)
            .get<Label>()
            .setText(complete ? "Complete" : formatText("{0}/{1}", progress, goal));
        shown.child(EventMissionPart::Claim).setActive(!complete).get<Button>().setInteractable(claimable);
        if (claimable) OBJ_MissionAlarm->show();
    }
    Check_EventMissionAlarm();
}

// Does not test the goal itself: it counts on the claim button, which Check_EventMission() enables
// only for a step that is reached.
void Event_Mission::Get_EventMissionReward(int Num_mission) {
    Prefs::addInt(stepsClaimedKey(Num_mission), 1);
    // Five ladders of 14 steps at 4 points pay 280 in all, which is also the price of the shop's
    // whole stock. The balance stops growing there.
    if (Num_EventPoint < ladderCount * steps * pointsPerStep) {
        Num_EventPoint += pointsPerStep;
        savePoints();
        GM->AS_Unlock->play();
        Eff_GetMissionPoint->reshow();
    }
    Check_EventMission();
    Check_EventMissionReward();
}

// The badge starts hidden, and one item in stock that the points can pay for lights it. A sold-out
// item does not count, however many points there are.
void Event_Mission::Check_EventMissionReward() const {
    OBJ_RewardAlarm->hide();
    for (int item = 0; item < itemCount; ++item) {
        const int bought = Prefs::GetInt(itemsBoughtKey(item));
        const bool soldOut = bought >= items[item].limit;
        const bool affordable = !soldOut && Num_EventPoint >= items[item].cost;

        const Object& shown = *OBJ_EventMissionRewardList[item];
        shown.child(EventItemPart::Stock).get<Label>().format("{0}/{1}", bought, items[item].limit);
        shown.child(EventItemPart::Buy).get<Button>().setInteractable(affordable);
        shown.child(EventItemPart::SoldOut).setActive(soldOut);
        if (affordable) OBJ_RewardAlarm->show();
    }
    Check_EventMissionAlarm();
}

// Both redraws end here, so the icon stays lit while either tab has something, whichever was drawn
// last.
void Event_Mission::Check_EventMissionAlarm() const {
    OBJ_EventMissionAlarm->setActive(OBJ_MissionAlarm->activeSelf() || OBJ_RewardAlarm->activeSelf());
}

// Too few points play the cancel sound, while a sold-out item is passed over silently. An index
// outside the list throws at at().
void Event_Mission::buyItem(int item) {
    const Item& offer = items.at(item);
    if (Num_EventPoint < offer.cost) return GM->AS_cancel->play();
    if (Prefs::GetInt(itemsBoughtKey(item)) >= offer.limit) return;
    givePrize(offer.prize);
    // Counted before Spend_Point(), whose redraw reads the number bought to show the stock.
    Prefs::addInt(itemsBoughtKey(item), 1);
    Spend_Point(offer.cost);
}

// The caller has checked the price already, so the balance does not fall below 0.
void Event_Mission::Spend_Point(int needPoint) {
    Num_EventPoint -= needPoint;
    savePoints();
    Check_EventMissionReward();
}

void Event_Mission::savePoints() const {
    Txt_EventPoint->setNumber(Num_EventPoint);
    Prefs::SetInt("EventMission_Point", Num_EventPoint);
}
