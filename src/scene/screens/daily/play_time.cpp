/*
 * Builds the pop-up that rewards time spent in the game, and its lobby icon. Each tier is a column
 * on a common x: the minutes on a track, the free prize below, and the premium prize at the foot.
 * TimeReward supplies the prizes, receives the claim buttons and claimed marks in arrays indexed
 * by tier, and handles the claims; opening and closing go through the game manager.
 */
#include "daily/daily_texts.h"
#include "daily/time_reward.h"
#include "scene/screens/daily/daily_screens.h"
#include "scene/screens/daily/prize_tiles.h"
#include "scene/screens/lobby/lobby_icons.h"

namespace scene {
namespace {

// Slots in TXT_timeReward: 0 is the title, then come the minutes and the premium captions. The
// third tier, index 2, reads slots 3 and 7.
constexpr int firstMinutesLabel = 1;
// Slots 1 to 4 belong to the minutes, so a fifth tier would run into the premium captions unless
// this start moves.
constexpr int firstPremiumLabel = 5;

/// A prize over its claim button.
void addTier(Object& card, Prize prize, kit::ButtonStyle style, Ref<Button>& button, Ref<Object>& mark,
             std::function<void()> claim) {
    prizeTile(card, prize, {0, 62}, {230, 260});
    // Disabled until TimeReward enables it through the reference stored below.
    const kit::Widget shown =
        kit::button(card, "Claim", {0, -140}, {240, 116}, style).disabled().onClick(std::move(claim));
    followText(shown.part<Label>(), GM->LocalMng->STR_dailyMission[DailyText::Claim]);
    // The two references are outputs: they point into the free or the premium arrays, so one
    // helper can serve both rows.
    button = shown;
    mark = kit::claimedMark(card);
}

}  // namespace

void buildPlayTime(Object& parent, GameMnger& gm) {
    auto& texts = *gm.LocalMng;
    auto& rewards = gm.get<TimeReward>();
    const kit::Widget entrance =
        lobbyIcon(gm, LobbySide::Left, "PlayTime", "icons/clock").onClick([&gm] { gm.Go_TimeReward(); });
    bindText(entrance.part<Label>(), "daily.playTimeIcon");
    gm.OBJ_Alarm[Alarm::TimeReward] = entrance.child(2);

    const kit::Popup popup = kit::popup(parent, "PlayTimeMenu", {1320, 1600}).onClose([&gm] { gm.Close_TimeReward(); });
    gm.OBJ_TimeRewardPopup = popup;
    bindText(popup.title().part<Label>(), texts.TXT_timeReward[0]);
    const kit::Widget total = kit::panel(popup, "Total", {0, 600}, {1000, 130}, kit::Pill);
    kit::icon(total, "icons/clock", {-470, 0}, 170);
    // Its text carries size tags in small points; 11 of them come out at the body size.
    rewards.TXT_playTimer = magnifiedLabel(total, "Minutes", {30, 0}, {820, 120}, kit::Body, 11);

    kit::image(popup, "Track", {}, {0, 425}, {870, 12}).tint(kit::colors::cyan.withAlpha(0.5F));
    for (int tier = 0; tier < TimeReward::tierCount; ++tier) {
        // Cards 276 wide at a pitch of 296 leave 20 between the columns.
        const float x = kit::spread(tier, TimeReward::tierCount, 296);
        const kit::Widget stop = kit::panel(popup, "Stop", {x, 425}, {230, 96}, kit::Pill);
        bindText(kit::label(stop, "Minutes", {0, 0}, {200, 80}, {50, kit::colors::cyan}).part<Label>(),
                 texts.TXT_timeReward[firstMinutesLabel + tier]);

        const kit::Widget free = kit::panel(popup, formatText("Free{0}", tier + 1), {x, 125}, {276, 440}, kit::Row);
        // The arrays count tiers from 0, the claim methods from 1.
        addTier(free, TimeReward::tiers[tier].free, kit::Confirm, rewards.BTN_timeReward[tier],
                rewards.OBJ_RewardCheck[tier], [&rewards, tier] { rewards.Get_TimeReward(tier + 1); });

        kit::icon(popup, "icons/premium", {x, -170}, 100);
        bindText(kit::label(popup, "Members", {x, -245}, {280, 60}, {42, kit::colors::gold}).part<Label>(),
                 texts.TXT_timeReward[firstPremiumLabel + tier]);
        const kit::Widget premium =
            kit::panel(popup, formatText("Premium{0}", tier + 1), {x, -505}, {276, 440}, kit::GoldRow);
        // Membership is not checked at this point; the click goes straight to the premium claim
        // method.
        addTier(premium, TimeReward::tiers[tier].premium, kit::Premium, rewards.BTN_timeRewardP[tier],
                rewards.OBJ_RewardCheckP[tier], [&rewards, tier] { rewards.Get_TimeRewardP(tier + 1); });
    }
}

}  // namespace scene
