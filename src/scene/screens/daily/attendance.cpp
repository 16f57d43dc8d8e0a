/*
 * Builds two popups with claimable days, the attendance slots and the calendar, each with an
 * entrance among the lobby icons. Opening and closing go through GameMnger, while claims go to
 * DailyReward or WeekAttend. These two are given the slots, buttons, marks and effects that they
 * work on, stored by a day index that starts at 0, although the captions count from 1.
 */
#include "daily/calendar_day.h"
#include "daily/daily_reward.h"
#include "daily/week_attend.h"
#include "scene/screens/daily/daily_screens.h"
#include "scene/screens/daily/prize_tiles.h"
#include "scene/screens/lobby/lobby_icons.h"

namespace scene {
namespace {

constexpr Vec2 daySize{350, 370};
// Cards of 350 by 370 at this pitch leave gaps of 30 across and 35 down.
constexpr kit::Grid firstSixDays{.count = 6, .columns = 3, .pitch = {380, 405}, .centre = {0, 345}};

/// Half as large again as the others, as its highlight is, with the bonus on a stage beside it.
kit::Widget addLastSlot(Object& popup, DailyReward& slots) {
    // The prize is left empty because this day gives two, whose tiles are put on the face below.
    // The card measures 525 by 555.
    const kit::Widget slot = calendarDay(popup, 7, {}, {-290, -365}, daySize * 1.5F, kit::GoldRow);
    const kit::Widget face = slot.child(CalendarDayPart::Prize);
    prizeTile(face, DailyReward::lastSlotGems, {-122, -30}, {232, 340});
    prizeTile(face, DailyReward::lastSlotCoins, {122, -30}, {232, 340});

    const kit::Widget bonus = kit::panel(popup, "Bonus", {290, -365}, daySize * 1.5F, kit::Well);
    prizeTile(bonus, {Prize::PlaneKeys, DailyReward::lastSlotKeys}, {-122, -30}, {232, 340});
    prizeTile(bonus, {Prize::DroneKeys, DailyReward::lastSlotKeys}, {122, -30}, {232, 340});
    // This panel is as large as the bonus card and is added after the key tiles, so it covers
    // them. DailyReward gets it and can thus choose between craft and keys. The caption is no
    // child of it and stays either way.
    const kit::Widget craft = kit::panel(bonus, "Craft", {0, 0}, bonus->size, kit::GoldTile);
    kit::rays(craft, {0, -20}, 500);
    kit::bob(kit::icon(craft, prizePicture({Prize::Plane, attendanceCraft}), {-20, -20}, 380));
    kit::bob(kit::icon(craft, prizePicture({Prize::Drone, attendanceCraft}), {165, -170}, 160), 8, 1.7F);
    slots.OBJ_7AttendRewardIcon = craft;
    bindText(kit::label(bonus, "Caption", {0, 232}, {480, 70}, {50}).part<Label>(), "daily.bonus");
    kit::icon(bonus, "icons/plus", {-290, 0}, 90);
    return slot;
}

}  // namespace

void buildAttendance(Object& parent, GameMnger& gm) {
    auto& texts = *gm.LocalMng;
    auto& slots = gm.get<DailyReward>();
    const kit::Widget entrance =
        lobbyIcon(gm, LobbySide::Left, "Attendance", "icons/gift").onClick([&gm] { gm.Go_DailyReward(); });
    bindText(entrance.part<Label>(), "daily.attendanceIcon");
    // The badge is found by its position among the icon's children, so it depends on the order in
    // which lobbyIcon adds them.
    slots.slotsBadge = entrance.child(2);

    const kit::Popup popup =
        kit::popup(parent, "AttendanceMenu", {1280, 1760}).onClose([&gm] { gm.Close_DailyReward(); });
    gm.OBJ_DailyRewardMenu = popup;
    bindText(popup.title().part<Label>(), texts.TXT_dailyReward[0]);
    // Fills every slot but the last, which addLastSlot makes. The grid has six places, so lastSlot
    // must not exceed 6.
    for (int slot = 0; slot < DailyReward::lastSlot; ++slot) {
        slots.OBJ_DaySelect[slot] =
            calendarDay(popup, slot + 1, DailyReward::slotPrizes[slot], firstSixDays[slot], daySize);
    }
    slots.OBJ_DaySelect.back() = addLastSlot(popup, slots);
    // The click does not say which slot was pressed: every slot makes the same call, and
    // DailyReward has to know the day by itself.
    for (const auto& slot : slots.OBJ_DaySelect) slot->get<Button>().onClick([&slots] { slots.RewardClaim(); });

    bindText(kit::label(popup, "Hint", {0, -760}, {1120, 110}, kit::Caption).part<Label>(), "daily.attendanceHint");
    slots.Eff_rewardSelect = dayHighlight(popup, daySize);
    slots.Eff_rewardGet = kit::burst(popup, "CraftEffect", {0, 0}, 600);
}

void buildCalendar(Object& parent, GameMnger& gm) {
    auto& texts = *gm.LocalMng;
    const kit::Widget entrance =
        lobbyIcon(gm, LobbySide::Left, "Calendar", "icons/calendar").onClick([&gm] { gm.Go_WeekAttend(); });
    bindText(entrance.part<Label>(), "daily.calendarIcon");
    // From here on the former child 2 is child 1 of this entrance, unlike in buildAttendance, so
    // later lookups by index must allow for it.
    entrance.child(2)->setSiblingIndex(1);
    gm.OBJ_WeekAttendIcon = entrance;

    const kit::Popup popup = kit::popup(parent, "CalendarMenu", {1280, 1900}).onClose([&gm] { gm.Close_WeekAttend(); });
    gm.OBJ_WeekAttendPopup = popup;
    // The component sits on the popup itself and must exist before the loop, which fills its
    // arrays.
    auto& calendar = popup->add<WeekAttend>();
    bindText(popup.title().part<Label>(), texts.TXT_weekAttend[0]);
    texts.TXT_weekAttend[2] = magnifiedLabel(popup, "Streak", {0, 795}, {1100, 120}, kit::Body, 14);

    for (int day = 0; day < WeekAttend::days; ++day) {
        const Prize prize = WeekAttend::prizes[day];
        const bool craft = prize.kind == Prize::Plane || prize.kind == Prize::Drone;
        // The offset is negated because y grows upwards, which puts day 1 at the top. Rows 196
        // high at a pitch of 208 leave 12 between them.
        const kit::Widget row =
            kit::panel(popup, formatText("Day{0}", day + 1), {0, -kit::spread(day, WeekAttend::days, 208)}, {1140, 196},
                       craft ? kit::GoldRow : kit::Row);
        followText(kit::label(row, "Day", {-430, 0}, {220, 150}, {60}).part<Label>(),
                   [day] { return formatText(tr("daily.day"), day + 1); });
        kit::glow(row, {-200, 0}, 280, (craft ? kit::colors::gold : kit::colors::cyan).withAlpha(0.45F));
        kit::icon(row, prizePicture(prize), {-200, 0}, craft ? 190 : 150);
        followText(kit::label(row, "Prize", {65, 0}, {310, 150}, kit::Value).left().part<Label>(),
                   [prize] { return prizeCaption(prize); });
        // Get_Reward counts from 1 and the arrays from 0: the first row calls Get_Reward(1) and is
        // stored at index 0. The day is captured by value, since the click comes long after the
        // loop.
        const kit::Widget claim =
            kit::button(row, "Claim", {390, 0}, {310, 130}, kit::Confirm).disabled().onClick([&calendar, day] {
                calendar.Get_Reward(day + 1);
            });
        bindText(claim.part<Label>(), texts.TXT_dailyReward[1]);
        calendar.BTN_rewardBtn[day] = claim;
        calendar.OBJ_rewardCheck[day] = kit::claimedMark(row);
        // Moves the mark's first child to x 390, where the claim button is.
        calendar.OBJ_rewardCheck[day]->child(0).setLocalPosition({390, 0, 0});
    }
    bindText(kit::label(popup, "Note", {0, -820}, {1120, 130}, {42, kit::colors::sky}).part<Label>(),
             texts.TXT_weekAttend[1]);
    calendar.Eff_rewardGet = kit::burst(popup, "CraftEffect", {0, 0}, 600);
}

}  // namespace scene
