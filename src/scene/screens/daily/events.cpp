/*
 * Builds the Christmas calendar and the New Year missions and hands their widgets to the event
 * components that run them. Each builder starts with a hidden lobby icon, adds the event component
 * to that icon, and fills the component's references while it builds the pop-up. Clicks travel
 * back through captured references to the component, so it has to live as long as the buttons do.
 * The component gets whole rows and shelves and finds their parts by child position, which makes
 * the order of creation part of the contract.
 */
#include "daily/daily_texts.h"
#include "daily/event_christmas.h"
#include "daily/event_manager.h"
#include "daily/event_mission.h"
#include "scene/screens/daily/daily_screens.h"
#include "scene/screens/daily/prize_tiles.h"
#include "scene/screens/lobby/lobby_icons.h"

namespace scene {
namespace {

kit::Widget addSnowfall(Object& parent) {
    // Hidden at first; the event receives the group and with it the means to switch the snow on.
    // The angles spread eight degrees to either side of 180, so the flakes drift apart instead of
    // falling in parallel.
    const kit::Widget snow = kit::group(parent, "Snow", {0, 1330}).hide();
    snow->add<Particles>(Emission{.picture = "icons/snowflake",
                                  .count = 40,
                                  .loop = true,
                                  .life = {9, 13},
                                  .area = {720, 1},
                                  .angle = {172, 188},
                                  .speed = {170, 240},
                                  .size = {24, 64},
                                  .spin = {-50, 50},
                                  .from = Color::white.withAlpha(0.8F),
                                  .to = Color::white.withAlpha(0.2F),
                                  .blend = Blend::Normal,
                                  .unscaled = true});
    return snow;
}

/// Presents at the lobby's feet.
kit::Widget addChristmasDecoration(Object& lobby) {
    const kit::Widget decoration = kit::group(lobby, "ChristmasSkin").hide();
    // The sign mirrors the pile: at side -1 the large gift lies at x = -590 turned by -8, at side
    // 1 at x = 590 turned by 8.
    for (const float side : {-1.F, 1.F}) {
        kit::icon(decoration, "icons/gift", {side * 590, -900}, 210).turned(side * 8);
        kit::icon(decoration, "icons/gift", {side * 470, -950}, 130).turned(side * -12);
        kit::twinkles(decoration, {side * 550, -880}, {150, 130}, 6);
    }
    return decoration;
}

/// Its children are those of EventMissionPart.
kit::Widget addEventMission(Object& group, Event_Mission& event, int row) {
    // Rows are 226 high at a pitch of 240, which leaves 14 between neighbours. The minus sign
    // makes them run downwards from row 0.
    const kit::Widget self = kit::panel(group, formatText("Mission{0}", row + 1),
                                        {0, -kit::spread(row, Event_Mission::ladderCount, 240)}, {1160, 226}, kit::Row);
    kit::backFigures(kit::gauge(self, "Gauge", {-230, -50}, {640, 60}, kit::VioletFill));
    // No text is set here: the label goes into the localizer's list under the row's own index, so
    // the list needs a slot for each rung of the ladder.
    GM->LocalMng->TXT_EventMissionList[row] = kit::label(self, "Task", {-230, 45}, {640, 110}, {50}).left();
    kit::label(self, "Progress", {-230, -50}, {600, 60}, kit::Small);
    kit::rewardTile(self, "Points", "icons/fortune_cookie", {195, 0}, {150, 180})
        .text(std::to_string(Event_Mission::pointsPerStep));
    // Disabled until the event finds the step claimable. The row is captured by value because the
    // parameter is gone by the time of the click.
    const kit::Widget claim =
        kit::button(self, "Claim", {425, 0}, {260, 136}, kit::Confirm).disabled().onClick([&event, row] {
            event.Get_EventMissionReward(row);
        });
    followText(claim.part<Label>(), GM->LocalMng->STR_dailyMission[DailyText::Claim]);
    return self;
}

/// Its first children are those of EventItemPart.
kit::Widget addEventItem(Object& group, Event_Mission& event, int item) {
    // Shelves of 572 by 286 at a pitch of 586 by 300 leave a gap of 14 both ways.
    constexpr kit::Grid shelves{.count = Event_Mission::itemCount, .columns = 2, .pitch = {586, 300}};
    const auto& offer = Event_Mission::items[item];
    const kit::Widget shelf = kit::panel(group, formatText("Item{0}", item + 1), shelves[item], {572, 286}, kit::Row);
    prizeTile(shelf, offer.prize, {-155, 0});
    // The event gets this inner group and not the shelf, so the prize tile stays out of its child
    // positions. The group is as large as the shelf, which lets the parts below use shelf
    // coordinates.
    const kit::Widget self = kit::group(shelf, "Offer", {0, 0}, shelf->size);
    kit::button(self, "Buy", {120, -45}, {280, 136}, kit::Secondary, "icons/fortune_cookie")
        .text(std::to_string(offer.cost))
        .disabled()
        .onClick([&event, item] { event.buyItem(item); });
    kit::label(self, "Stock", {120, 72}, {260, 70}, kit::Caption);
    kit::claimedMark(self);
    return self;
}

}  // namespace

// Needs gm.OBJ_LobbyMenu to be set already, since the gifts and the snow are hung under it.
void buildChristmas(const Layers& layers, GameMnger& gm) {
    constexpr Vec2 doorSize{280, 340};
    constexpr kit::Grid doors{.count = Event_Christmas::days, .columns = 4, .pitch = {298, 380}, .centre = {0, -60}};
    const kit::Widget entrance = lobbyIcon(gm, LobbySide::Left, "Christmas", "icons/snowflake").hide();
    gm.get<EventManager>().OBJ_ChristmasAttendIcon = entrance;
    // The component belongs to the icon's object; the handlers below keep a reference to it, not a
    // copy.
    auto& event = entrance->add<Event_Christmas>();
    bindText(entrance.onClick([&event] { event.Go_ChristmasAttend(); }).part<Label>(), "daily.christmasIcon");
    // Child 2 of a lobby icon serves as its alarm mark, so this depends on the order in which
    // lobbyIcon() adds its children.
    event.OBJ_ChristmasAlarm = entrance.child(2);
    event.OBJ_ChristmasStartSkin = addChristmasDecoration(*gm.OBJ_LobbyMenu);
    event.Eff_ChristmasSnow = addSnowfall(*gm.OBJ_LobbyMenu);

    const kit::Popup popup =
        kit::popup(layers.popups, "ChristmasMenu", {1320, 1460}).onClose([&event] { event.Close_ChristmasAttend(); });
    event.OBJ_ChristmasAttendMenu = popup;
    bindText(popup.title().part<Label>(), "daily.christmasTitle");
    event.Txt_eventDate = kit::label(popup, "Dates", {0, 580}, {1100, 80}, kit::Caption);
    for (int day = 0; day < Event_Christmas::days; ++day) {
        // Index 8 opens the third row of four columns. From there on the doors move right by one
        // column, 298 units, which leaves the first cell of that row free.
        const Vec2 lastRowShift{day >= 8 ? doors.pitch.x : 0, 0};
        // The doors share one handler and pass it no day, so it is the event that decides which
        // day is being claimed.
        event.OBJ_RewardBtn[day] =
            calendarDay(popup, day + 1, Event_Christmas::prizes[day], doors[day] + lastRowShift, doorSize)
                .onClick(event, &Event_Christmas::Get_Reward);
    }
    // The flakes fill the two outer cells of the last row: 447 is one and a half column pitches of
    // 298, and -440 is one row pitch of 380 below the grid's centre at -60. The sign also makes
    // them spin in opposite directions.
    for (const float side : {-1.F, 1.F})
        kit::spin(kit::icon(popup, "icons/snowflake", {side * 447, -440}, 210), side * 16);
    event.Eff_RewardSelect = dayHighlight(popup, doorSize);
}

void buildNewYear(Object& parent, GameMnger& gm) {
    const kit::Widget entrance = lobbyIcon(gm, LobbySide::Left, "NewYear", "icons/firework").hide();
    gm.get<EventManager>().OBJ_EventMissionIcon = entrance;
    auto& event = entrance->add<Event_Mission>();
    bindText(entrance.onClick([&event] { event.Go_EventMission(); }).part<Label>(), "daily.newYearIcon");
    event.OBJ_EventMissionAlarm = entrance.child(2);

    const kit::Popup popup =
        kit::popup(parent, "NewYearMenu", {1300, 1860}).onClose([&event] { event.Close_EventMission(); });
    event.OBJ_EventMissionMenu = popup;
    event.Txt_EventMenuTitle = popup.title();
    event.Txt_EventDate = kit::label(popup, "Dates", {0, 795}, {1100, 80}, kit::Caption);
    event.Txt_EventPoint = kit::counter(popup, "Points", "icons/fortune_cookie", {0, 675});
    event.Eff_GetMissionPoint = kit::burst(popup, "PointEffect", {0, 675}, 260);

    // Each page carries the highlight of its own tab.
    const auto addPage = [&](const std::string& name, float x, int caption, Ref<Object>& badge,
                             std::function<void()> open) {
        // The plain tab hangs on the pop-up itself, so it stays clickable while its page is
        // hidden.
        const kit::Widget tab = kit::tab(popup, name + "Tab", {x, 520}, {570, 120}).onClick(std::move(open));
        const kit::Widget page = kit::group(popup, name, {0, -200});
        // The page lies at y = -200, so 720 here is 520 on the pop-up, exactly where the plain tab
        // is. Showing a page thus lights its tab without further code.
        const kit::Widget chosen = kit::tab(page, "Chosen", {x, 720}, {570, 120}, /*chosen=*/true);
        // Both looks of the tab take the same caption, or the word would change when the page is
        // chosen.
        for (const kit::Widget shown : {tab, chosen})
            bindText(shown.part<Label>(), gm.LocalMng->TXT_EventMission[caption]);
        badge = kit::badge(tab);
        return page;
    };
    event.OBJ_EventMissionGroup =
        addPage("Missions", -294, 0, event.OBJ_MissionAlarm, [&event] { event.Go_EventMissionGroup(); });
    event.OBJ_EventRewardGroup =
        addPage("Shop", 294, 1, event.OBJ_RewardAlarm, [&event] { event.Go_EventRewardGroup(); });
    // The rows and shelves hang under the two page groups, so both addPage() calls have to come
    // first.
    for (int row = 0; row < Event_Mission::ladderCount; ++row)
        event.OBJ_EventMissionList[row] = addEventMission(*event.OBJ_EventMissionGroup, event, row);
    for (int item = 0; item < Event_Mission::itemCount; ++item)
        event.OBJ_EventMissionRewardList[item] = addEventItem(*event.OBJ_EventRewardGroup, event, item);
}

}  // namespace scene
