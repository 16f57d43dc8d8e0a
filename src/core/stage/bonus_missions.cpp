/*
 * Keeps the current stage's mission flags in NUM_missionComplete while a run is judged against
 * them. Mission_Check loads them and must run before judgeMissions, which changes them in memory
 * and ends with Mission_Save; otherwise the flags of another stage would be saved under this
 * stage's key. Rewards are paid partly during the judging and partly handed back through Winnings.
 */
#include "core/stage/bonus_missions.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "core/level_select.h"
#include "core/stage/stage_terms.h"
#include "core/stage_table.h"
#include "frontend/vibration.h"

namespace {

std::string currentMissionsKey() { return stages::missionsKey(GM->NUM_currentLevel, GM->NUM_currentLevel_Plane != 0); }

}  // namespace

// The flags lie in blocks of BonusMissionCount, one block per difficulty: difficulty 1 and mission
// 2 give BonusMissionCount + 2.
std::int64_t& BonusMissions::missionFlag(int mission) {
    return NUM_missionComplete.at(GM->NUM_currentDifficulty * BonusMissionCount + mission);
}

void BonusMissions::Mission_Check() {
    NUM_missionComplete = decodeMissions(Prefs::GetString(currentMissionsKey()));
    const bool hasMissions = GM->NUM_currentDifficulty >= Easy && GM->NUM_currentDifficulty <= Hard;
    for (int mission = 0; mission < BonusMissionCount; ++mission) {
        // The range test comes first, so no flag is looked up for a difficulty that has no
        // missions.
        showMissionDone(mission, hasMissions && missionFlag(mission) > 0);
    }
}

void BonusMissions::Mission_Save() {
    Prefs::SetString(currentMissionsKey(), encodeMissions(NUM_missionComplete));
    GM->currentStageButton().loadMissionRing();
}

void BonusMissions::showMissionDone(int mission, bool done) {
    OBJ_missionClear[mission]->setActive(done);
    GM->TXT_mission[mission]->color = done ? Color::bytes(0, 255, 0) : Color::bytes(180, 190, 200);
}

void BonusMissions::burstOn(const Object& target, int effect) {
    GM->AS_enemyMissileDamage->play();
    Eff_missionClear[effect]->setPosition(target.position());
    Eff_missionClear[effect]->reshow();
}

// Changes the flag in memory only; it lasts once Mission_Save has run.
void BonusMissions::achieveMission(int mission) {
    missionFlag(mission) = 1;
    burstOn(*OBJ_missionClear[mission], mission);
    showMissionDone(mission, true);
    if (mission >= CoinMission) Vibration::CreateOneShot(10, 30);
}

Routine BonusMissions::judgeMissions(Winnings& winnings) {
    const Slider& health = *GM->Slider_playerHp;
    const std::array shares{percentShare(GM->NUM_PlayerDestroyEnemies, GM->NUM_allEnemies),
                            percentShare(health.value(), health.maxValue()),
                            percentShare(GM->NUM_earnedCoins, GM->NUM_GetCoinsMission)};
    // A health target of 100 asks for a run without damage: with OK_playerDamage set it fails,
    // even if the bar is full again.
    const std::array passed{
        shares[KillMission] >= GM->bonusMission1,
        GM->bonusMission2 == 100 ? !GM->OK_playerDamage : shares[HealthMission] >= GM->bonusMission2,
        shares[CoinMission] >= GM->bonusMission3};

    int done = 0;
    for (int mission = 0; mission < AllClearMission; ++mission) {
        if (missionFlag(mission) == 0 && passed[mission]) {
            achieveMission(mission);
            // The coin mission pays at once and the others through the result. If all three are
            // new and rewradCoin is 200, 200 is credited here and winnings.coins grows by 400.
            if (mission == CoinMission) {
                GM->CoinEarnedCounting(GM->rewradCoin);
            } else {
                winnings.coins += GM->rewradCoin;
            }
            co_await seconds(0.2F);
        }
        // Flags from earlier runs count too, so two old ticks and one new one complete the
        // all-clear.
        done += missionFlag(mission) != 0;
    }
    if (done == AllClearMission && missionFlag(AllClearMission) == 0) {
        achieveMission(AllClearMission);
        winnings.allClear = GM->rewradAllClear;
    }

    for (int mission = 0; mission < AllClearMission; ++mission) {
        Label& line = *GM->TXT_mission[mission];
        // The share is cut, not rounded: 79.9 against a target of 80 reads 79%, in keeping with
        // the failed mission. It is appended to the present text, so a second pass would add a
        // second figure.
        line.format("{0} <color=#FF6B00>({1}%)</color>", line.text(), static_cast<int>(shares[mission]));
    }
    Mission_Save();
}
