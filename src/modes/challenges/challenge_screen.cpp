// The screen on which one challenge is looked at and has its craft picked.

#include "core/game_mnger.h"
#include "core/stage/stage_texts.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/challenges/challenge_rolls.h"
#include "modes/raid/raid_mnger.h"
#include "modes/reward_tiles.h"

// Empties the pick before anything is shown, then fills in the goals and rewards of the challenge
// that NUM_tempDiifcult names.
void ChallengeMode::Challenge_MissionCheck() {
    const LocalizingMnger& texts = *GM->LocalMng;
    NUM_challengePlane = {};
    NUM_challengeDrone = 0;
    emptyPlaneSlot();
    emptyDroneSlot();
    TXT_currentLevel->format("{0} {1} ", texts.STR_gameMenu[GameMenuText::Stage], NUM_challengeStage[NUM_tempDiifcult]);

    // Gives 70, 80 or 90. GM receives the same number that the texts quote, so the goal shown is
    // the goal stored.
    const int target = 70 + 10 * NUM_tempDiifcult;
    GM->bonusMission1 = GM->bonusMission2 = GM->bonusMission3 = target;
    // Must be set before the goals are built, because ownTaskText() reads this grade for the third
    // challenge.
    NUM_challenge3Mission3 = challengeDroneGrade(GM->NUM_lastClearLevel);
    const std::string share = std::to_string(target);
    const std::array goals{
        texts.STR_bonusMission1_1 + share + texts.STR_bonusMission1_2,
        texts.STR_bonusMission2_1 + share + texts.STR_bonusMission2_2,
        thirdMissionIsCoins() ? texts.STR_bonusMission3_1 + share + texts.STR_bonusMission3_2 : ownTaskText()};
    for (int mission = 0; mission < missionCount; ++mission) {
        TXT_challengeMission[mission]->setText(goals[mission]);
        TXT_challengeMission[mission]->color = Color::bytes(180, 190, 200);
        TXT_MissionReward[mission]->setNumber(medalsPerMission());
    }

    const auto pictureOn = [this](Icon icon) -> Picture& {
        return OBJ_challengeReward[icon]->child(ModeRewardPart::Picture).get<Image>().picture;
    };
    pictureOn(PlanePieceIcon) = GM->IMG_AirplanePiece[NUM_Challenge2Reward];
    pictureOn(DronePieceIcon) = GM->IMG_DronePiece[NUM_Challenge2Reward];
    layOutRewards(false);
}

// The first two challenges have a fixed sentence. The third puts one letter between two texts:
// grade 1 picks C and grade 4 picks S.
std::string ChallengeMode::ownTaskText() const {
    const auto& words = GM->LocalMng->STR_challengeMission;
    if (NUM_tempDiifcult < 2) return words[NUM_tempDiifcult == 0 ? 5 : 4];
    return words[9] + "DCBAS"[NUM_challenge3Mission3] + words[3];
}

void ChallengeMode::layOutRewards(bool withRunCoins) const {
    static const PerChallenge<std::vector<Icon>> rewards{{{CoinIcon}, {PlanePieceIcon, DronePieceIcon}, {GemIcon}}};
    // A copy, so that run coins added for one call do not stay in the static table.
    std::vector row = rewards[NUM_tempDiifcult];
    if (withRunCoins) row.push_back(RunCoinIcon);

    for (Object* icon : OBJ_challengeReward) icon->hide();
    // Tiles stand 400 apart and centred on 0: one at 0, two at -200 and 200, three at -400, 0 and
    // 400. The cast comes before the multiplication to keep the negative factor out of unsigned
    // arithmetic.
    float x = -200 * static_cast<float>(row.size() - 1);
    for (const Icon icon : row) placeTile(OBJ_challengeReward[icon]->show(), std::exchange(x, x + 400));
}

void ChallengeMode::showBuffs() const {
    for (std::size_t i = 0; i < NUM_buffPlane.size(); ++i) {
        IMG_buff[i]->picture = GM->IMG_AirplanePiece[NUM_buffPlane[i]];
        IMG_buffDrone[i]->picture = GM->IMG_DronePiece[NUM_buffPlane[i]];
    }
}

void ChallengeMode::ChallengeBtnLock() {
    UsedPlanes used{};
    for (int challenge = 0; challenge < challengeCount; ++challenge) {
        // Plane 0 is a real plane, so only a negative number stands for a challenge without one.
        if (const int plane = flownPlane(challenge); plane >= 0) used[plane] = 1;
    }
    // Without an equipped plane the pick goes in as empty. Unselect_Plane() leaves pickedPlane()
    // at 0, which would otherwise read as plane 0.
    get<RaidMnger>().showPlanes(used, OK_planeEquip ? std::optional(pickedPlane()) : std::nullopt);
}

void ChallengeMode::Unselect_Plane() {
    pickedPlane() = 0;
    emptyPlaneSlot();
}

// Builds on Unselect_Plane(), which leaves the drone slot alone, and also puts away what a
// completed challenge has put on the screen.
void ChallengeMode::Reset_plane() {
    Unselect_Plane();
    emptyDroneSlot();
    OBJ_PlaneSelectMenu->show();
    for (Object* shown : {Eff_missionClear, Eff_challengeClear, OBJ_CompleteMenu}) shown->hide();
    for (Object* mark : OBJ_missionComplete) mark->hide();
    // The mark is hidden in its own right, so that the tile can be shown again without it.
    OBJ_challengeReward[RunCoinIcon]->hide().child(ModeRewardPart::Mark).hide();
}
