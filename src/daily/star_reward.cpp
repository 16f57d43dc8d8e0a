/*
 * Hands out the star milestones in strict order. NUM_doneStarReward is both the number claimed and
 * the index of the next one; it is loaded at the start and saved at each claim. CheckStarReward
 * moves the claim button to the next milestone if its stars are there. GetStarReward pays it, and
 * CheckStarReward must then run again, at once or after a count-up, for the next to be offered.
 */
#include "daily/star_reward.h"

#include "core/game_mnger.h"
#include "hangar/player_drone_select.h"
#include "services/social_mnger.h"

namespace {

constexpr Color reachedGreen = Color::bytes(0, 190, 0);

/// The even milestones. The odd ones between them pay coins and energy.
constexpr std::array<StarMilestone, starMilestoneCount / 2> evenMilestones{{
    {{Prize::Energy, 50}},
    {{Prize::Drone, 1}, {Prize::Gems, 10}, {Prize::Gems, 10}},
    {{Prize::PlaneKeys, 3}},
    {{Prize::Drone, 2}, {Prize::Gems, 15}, {Prize::Gems, 10}},
    {{Prize::DroneKeys, 3}},
    {{Prize::Gems, 20}},
    {{Prize::Drone, 4}, {Prize::PlaneKeys, 3}, {Prize::PlaneKeys, 3}},
    {{Prize::Gems, 25}},
    {{Prize::DroneKeys, 3}},
    {{Prize::Gems, 30}},
    {{Prize::PlaneKeys, 3}},
    {{Prize::Gems, 35}},
    {{Prize::DroneKeys, 3}},
    {{Prize::Gems, 40}},
    {{Prize::PlaneKeys, 3}},
    {{Prize::Gems, 45}},
    {{Prize::DroneKeys, 3}},
    {{Prize::Gems, 50}},
}};

}  // namespace

// Takes 0 to 35. Even milestones read the table at half their number, so 12 finds entry 6; odd
// ones are computed.
StarMilestone starMilestone(int milestone) {
    if (milestone % 2 == 0) return evenMilestones.at(milestone / 2);
    // Coins stay at 5000 up to milestone 11, then rise by 500 every four milestones: 13 pays 5500
    // and 35 pays 8000. Energy falls from 40 at milestone 1 to 30 at 3, and stays at 20 from 5 on.
    const int coins = 5000 + 500 * std::max((milestone - 9) / 4, 0);
    const int energy = std::max(40 - 10 * (milestone / 2), 20);
    return {{Prize::Coins, coins}, {Prize::Energy, energy}};
}

void StarReward::onStart() { NUM_doneStarReward = std::clamp(Prefs::GetInt("StarReward"), 0, starMilestoneCount); }

void StarReward::CheckStarReward() const {
    const int next = NUM_doneStarReward;
    TXT_colletStar->setNumber(GM->NUM_stars);
    // After the last claim the goal shown stays at that of milestone 35, 15 * 34 = 510 stars.
    TXT_goaltStar->setNumber(starGoal(std::min(next, starMilestoneCount - 1)));
    if (next < starMilestoneCount && GM->NUM_stars >= starGoal(next)) {
        OBJ_starRewardBtn->setParent(*OBJ_starReward[next]);
        OBJ_starRewardBtn->show().setLocalPosition({0, 0, 0});
        OBJ_starRewardAlarm->show();
        IMG_starReward[next]->color = reachedGreen;
    }
    Check_StarRewardDone();
}

void StarReward::Check_StarRewardDone() const {
    for (int milestone = 0; milestone < NUM_doneStarReward; ++milestone) {
        OBJ_starReward[milestone]->hide();
        IMG_starReward[milestone]->color = reachedGreen;
    }
}

void StarReward::GetStarReward() {
    OBJ_starRewardBtn->hide();
    OBJ_starRewardAlarm->hide();
    StarMilestone milestone = starMilestone(NUM_doneStarReward);
    // The substitute takes the place of the whole entry, which leaves extra as Nothing: with drone
    // 1 owned, milestone 2 pays just 10 gems.
    if (milestone.prize.kind == Prize::Drone && GM->droneEntry(milestone.prize.amount).owned())
        milestone = {milestone.instead};
    Prefs::SetInt("StarReward", ++NUM_doneStarReward);

    // The next milestone waits for a count-up of coins or gems, which asks for it as it ends.
    const Prize::Kind kind = milestone.prize.kind;
    GM->OK_starReward = kind == Prize::Coins || kind == Prize::Gems || milestone.extra.kind == Prize::Gems;
    if (kind == Prize::Drone) {
        announceDrone(milestone);
    } else if (kind == Prize::Coins) {
        Get_CoinEnergy(milestone.prize.amount, milestone.extra.amount);
    } else {
        givePrize(milestone.prize);
    }
    // Prizes without such a count-up, such as keys or energy alone, let the next milestone be
    // offered right away.
    if (!GM->OK_starReward) CheckStarReward();
}

// Coins and energy are credited together here because givePrize takes one prize at a time.
void StarReward::Get_CoinEnergy(int addCoins, int addEnergy) {
    GM->OBJ_ShopGemResult->hide();
    GM->Start_EnergyCounting(addEnergy);
    GM->CoinEarnedCounting(addCoins);
    GM->showReward(RewardKind::Coins, formatText("X{0}", addCoins), -125);
    GM->showReward(RewardKind::Energy, formatText("X{0}", addEnergy), 125);
}

/// The drone is unlocked when it is first chosen in the hangar, where the pop-up's button leads.
void StarReward::announceDrone(const StarMilestone& milestone) {
    const int drone = milestone.prize.amount;
    GM->AS_Unlock->play();
    GM->OK_getPlanePopup = true;
    GM->OK_backLock = true;  // the button serves this pop-up only while the milestones are open beneath it
    GM->NUM_tempUiDrone = drone;

    Object& popup = GM->OBJ_GetDronePopup->show();
    Object& picture = popup.child(NewCraftPart::Picture);
    picture.setLocalScale({0.8F, 0.8F, 0});
    picture.get<Image>().picture = GM->IMG_DronePiece[drone];
    const auto& texts = *GM->LocalMng;
    popup.child(NewCraftPart::Name).get<Label>().setText(texts.STR_playerGrade[drone / 2] + texts.STR_droneName[drone]);
    tween::punchScale(popup, {-0.2F, -0.2F, 0}, 0.5F);

    // What is not gems is taken for plane keys, so a drone's extra in the table must be one of the
    // two.
    if (milestone.extra.kind == Prize::Gems) {
        GM->GemEarnedCounting(milestone.extra.amount);
    } else {
        GM->addSupplyKeys(CraftKind::Plane, milestone.extra.amount);
    }
    GM->social->SetAchievement_drone();
}
