/*
 * Builds the list of star milestones, a track of stars with a prize card beside each. Every
 * milestone has two cards on the same spot: the claimed look below and the open look above, and
 * StarReward holds the open one, so hiding it is all that marks a prize as taken. A single hidden
 * offer with the claim button serves the whole list.
 */
#include "daily/star_reward.h"
#include "scene/screens/daily/daily_screens.h"
#include "scene/screens/daily/prize_tiles.h"

namespace scene {
namespace {

// The grid gives both the rows' places and the height of the scrolled content, so the two can't
// drift apart. Cards 266 high at a pitch of 290 leave 24 between them.
constexpr kit::Grid milestoneGrid{.count = starMilestoneCount, .columns = 1, .pitch = {1380, 290}};
constexpr float trackX = -540;
constexpr Vec2 milestoneCard{1060, 266};
// Shared by the lock, the claimed mark and the claim button, so that each takes the other's place
// on a card.
constexpr Vec2 claimPlace{340, 0};

void addMilestone(Object& list, StarReward& rewards, int index) {
    const StarMilestone milestone = starMilestone(index);
    const bool drone = milestone.prize.kind == Prize::Drone;
    const kit::Widget row = kit::group(list, formatText("Milestone{0}", index + 1), milestoneGrid[index]);
    // As high as the row pitch, so the pieces of neighbouring rows join into one unbroken track
    // while each can still be tinted by itself.
    rewards.IMG_starReward[index] =
        kit::image(row, "Track", {}, {trackX, 0}, {30, milestoneGrid.pitch.y}).tint(Color::hex(0x2A3A70));
    const kit::Widget star = kit::icon(row, "icons/star", {trackX, 30}, 150);
    kit::label(kit::panel(star, "Goal", {0, -92}, {170, 80}, kit::Pill), "Stars", {0, 0}, {150, 70})
        .text(std::to_string(starGoal(index)));

    // The card lies over its own claimed look, which shows once the rule hides it.
    const auto addCard = [&](Object& holder, kit::Skin skin) {
        const kit::Widget card = kit::panel(holder, "Card", {0, 0}, milestoneCard, skin);
        // A drone gets a wider tile, and the centres shift to keep the left edge at -500: -350 -
        // 150 for a drone, -380 - 120 otherwise. The extra prize then follows after a gap of 16 in
        // both cases.
        prizeTile(card, milestone.prize, {drone ? -350 : -380, 0}, {drone ? 300 : 240, 226});
        if (milestone.extra.kind != Prize::Nothing)
            prizeTile(card, milestone.extra, {drone ? -64 : -124, 0}, {240, 226});
        return card;
    };
    // Built before the open card, which has to lie on top of it.
    const kit::Widget claimed = addCard(kit::group(row, "Past", {130, 0}), kit::Row);
    kit::claimedMark(claimed).show().child(0).at(claimPlace);
    const kit::Widget open = kit::group(row, "Open", {130, 0});
    kit::icon(addCard(open, drone ? kit::GoldRow : kit::Row), "icons/lock", claimPlace, 104);
    rewards.OBJ_starReward[index] = open;
}

}  // namespace

void buildStarMilestones(Object& parent, GameMnger& gm) {
    auto& texts = *gm.LocalMng;
    auto& rewards = gm.get<StarReward>();
    const kit::Widget screen = kit::screen(parent, "StarMilestones");
    gm.OBJ_StarRewardPopup = screen;
    texts.TXT_rewardStar[0] = kit::title(screen, 1040);

    const kit::Widget tally = kit::panel(screen, "Tally", {0, 865}, {560, 124}, kit::Pill);
    kit::icon(tally, "icons/star", {-260, 6}, 170);
    rewards.TXT_colletStar = kit::label(tally, "Collected", {-80, 0}, {170, 100}, {76, kit::colors::gold}).right();
    kit::label(tally, "Of", {35, 0}, {50, 100}, kit::Heading).text("/");
    rewards.TXT_goaltStar = kit::label(tally, "Goal", {150, 0}, {170, 100}, kit::Heading).left();

    // The content's size comes from the grid, so more milestones make the list longer without a
    // change here.
    const kit::Widget list = kit::scroll(screen, "List", {0, -130}, {1400, 1800}, milestoneGrid.size());
    rewards.scrollRect = list;
    for (int index = 0; index < starMilestoneCount; ++index) addMilestone(list.child(0), rewards, index);

    // As large as a card and hidden at first, so it can frame the milestone whose turn it is.
    const kit::Widget offer = kit::group(screen, "Offer", {0, 0}, milestoneCard).hide();
    // The card and its button call the same method, so a tap anywhere on the offer claims the
    // prize.
    kit::claimableMark(offer.onClick(rewards, &StarReward::GetStarReward)).show();
    offer.part<Button>().sink = 1;
    texts.TXT_rewardStar[1] =
        kit::button(offer, "Claim", claimPlace, {320, 150}).onClick(rewards, &StarReward::GetStarReward);
    rewards.OBJ_starRewardBtn = offer;
}

}  // namespace scene
