/*
 * Handles the special missions outside a run: the cards with each mission's saved state, the
 * choice of difficulty and the reopening of a mission. Select_Difficulty() hands the run its level
 * and energy through GM and keeps the rewards that are paid after a success. Results pass through
 * saveResult(), which stores them and redraws the cards from what is stored.
 */
#include "modes/missions/game_mode.h"

#include "core/game_mnger.h"
#include "daily/daily_texts.h"
#include "frontend/effects.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/attempt.h"
#include "modes/reward_tiles.h"
#include "services/admob_ad_manager.h"

namespace {

struct ChoiceTerms {
    int difficulty, level, energy, gems, medals, coins;
};

// Indexed by the choice. A row pays either gems or coins, never both, because the two share one
// place in the preview.
constexpr std::array<ChoiceTerms, GameMode::choiceCount> choiceTerms{{
    {0, 10, 4, 0, 20, 1000},
    {0, 35, 5, 0, 25, 1300},
    {1, 55, 6, 0, 30, 1600},
    {2, 75, 7, 0, 35, 1900},
    {3, 95, 8, 6, 35, 0},
}};

std::string missionResultKey(int mission) { return formatText("sMissionResult_{0}", mission + 1); }

}  // namespace

// Shows any choice, but accepts and remembers it only if the current plane's grade is high enough.
// With grade 2, choice 3 appears with its terms under the lock while NUM_modeDifficulty keeps its
// earlier value.
void GameMode::Select_Difficulty(int diff) {
    // A number outside the five choices falls back to the first.
    if (diff < 0 || diff >= choiceCount) diff = 0;
    const bool locked = GM->NUM_PlayerGrade[GM->NUM_currentPlayer] < diff;
    OBJ_startBtnLock->setActive(locked);
    if (!locked) Prefs::SetInt(formatText("modeDifficult{0}", GM->NUM_gameMode), NUM_modeDifficulty = diff);
    for (int choice = 0; choice < choiceCount; ++choice) OBJ_selectDifficult[choice]->setActive(choice == diff);

    const ChoiceTerms& terms = choiceTerms[diff];
    GM->NUM_needEnergy = terms.energy;
    GM->TXT_NeedEnergyMode->format("X{0}", terms.energy);
    GM->NUM_currentDifficulty = terms.difficulty;
    GM->NUM_currentLevel = terms.level;

    // An amount of 0 hides the card, so the last choice shows 6 gems where the others show coins.
    const auto preview = [this](Card card, int amount, float x) {
        amountOn(placeTile(OBJ_reward[card]->setActive(amount > 0), x)).setNumber(amount);
    };
    preview(GemCard, NUM_reward1 = terms.gems, 160);
    preview(MedalCard, NUM_reward2 = terms.medals, -160);
    preview(CoinCard, NUM_reward3 = terms.coins, 160);
    OBJ_reward[RunCoinCard]->hide();
}

void GameMode::PlayBtn_Lock(Object& button) {
    GM->AS_cancel->play();
    Object& message = button.child(0);
    // A shake that is still running is ended and the message put back in place, so repeated
    // presses do not start from a shifted position.
    tween::kill(message);
    message.setLocalPosition({0, 100, 0});
    tween::shake(message, 1, 5);
}

void GameMode::Check_sMissionResult() {
    for (int mission = 0; mission < missionCount; ++mission) {
        const int result = NUM_sMissionResult[mission] = savedIndex(missionResultKey(mission), Attempt::Count);
        // Returns the part whether it is shown or not, so its label can be filled in either case.
        const auto showState = [&card = *OBJ_sMissionList[mission]](MissionCardPart part, bool on) -> Object& {
            return card.child(part).setActive(on);
        };
        showState(MissionCardPart::Open, result == Attempt::Open);
        showState(MissionCardPart::Done, result == Attempt::Done)
            .child(0)
            .get<Label>()
            .setText(GM->LocalMng->STR_dailyMission[DailyText::Done]);
        showState(MissionCardPart::Failed, result == Attempt::Failed)
            .child(0)
            .get<Label>()
            .setText(GM->LocalMng->STR_challenge[7]);
    }
}

void GameMode::saveResult(int mission, int attempt) {
    Prefs::SetInt(missionResultKey(mission), attempt);
    Check_sMissionResult();
}

void GameMode::sMission_RePlayAD(int num) {
    // Remembered here because sMission_RePlay() takes no argument and reopens whatever mission
    // this names.
    NUM_currentSMission = num;
    get<AdmobAdManager>().ShowRewardedAd(AdKind::SpecialMissionReplay);
}

void GameMode::sMission_RePlay() {
    saveResult(NUM_currentSMission, Attempt::Open);
    GM->AS_ShieldOff->play();
    // Follows saveResult(), which has just made the card's open part visible for the effect to sit
    // on.
    playEffectAt(*Eff_Replay, OBJ_sMissionList[NUM_currentSMission]->child(MissionCardPart::Open));
}

void GameMode::Reset_sMission() {
    for (int mission = 0; mission < missionCount; ++mission) saveResult(mission, Attempt::Open);
}
