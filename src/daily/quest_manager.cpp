/*
 * Keeps the quest list: it loads each row's level, works out progress and goal, draws the row and
 * pays a stone for a claimed level. Levels and counters live in Prefs, and Set_Quest copies the
 * levels into NUM_questLevel before it draws. Some rows count deeds through Check_Quest or
 * Check_SecretQuest; others are worked out afresh at each drawing from attendance, unlocks or
 * grades. A claim saves the new level first and then redraws the list, which also renews the alarm
 * count.
 */
#include "daily/quest_manager.h"

#include <numeric>

#include "core/game_mnger.h"
#include "daily/daily_texts.h"
#include "hangar/ability_manager.h"
#include "hangar/player_select.h"
#include "services/social_mnger.h"

namespace {

// The gap from 2 to 4 holds the three rows counted by Check_Quest, whose numbers 3 to 5 are these
// rows plus one.
enum QuestRow { SecretRow, AttendanceRow, PlanesRow = 5, DronesRow, PlaneGradesRow, DroneGradesRow };

constexpr int questLevels = 7;
constexpr int goalPastTheEnd = 999;
constexpr int stagesPerSecretLevel = 15;
// The two grade rows have no entry, as questGoal computes theirs. Goals for attendance and owned
// craft are running totals, while the counted rows start again from 0 at each level.
constexpr std::array<std::array<int, questLevels>, PlaneGradesRow> questGoals{{
    {7, 50, 10, 25, 100, 30, 10},
    {3, 15, 40, 80, 140, 220, 320},
    {4, 15, 40, 80, 120, 160, 200},
    {8, 24, 80, 160, 240, 320, 400},
    {1, 5, 10, 15, 20, 25, 30},
    {2, 3, 4, 5, 6, 7, 8},
    {2, 3, 4, 5, 6, 7, 8},
}};

std::string questLevelKey(int row) { return formatText("quest_Level{0}", row + 1); }
std::string questProgressKey(int row) { return formatText("quest_Complete{0}", row + 1); }

bool questFinished(int row, int level) { return row < PlaneGradesRow && level >= questLevels; }

// Plane grades are measured in half steps, so their goal rises by 2 a level (2, 4, 6) where the
// drone goal rises by 1 (1, 2, 3). These two rows have no last level.
int questGoal(int row, int level) {
    if (row == PlaneGradesRow) return 2 * level + 2;
    if (row == DroneGradesRow) return level + 1;
    return questFinished(row, level) ? goalPastTheEnd : questGoals[row][level];
}

// The first craft counts without a key, so keys 2 and 3 set make 3 owned.
int craftOwned(const std::string& unlockKey) {
    int owned = 1;
    for (int number = 2; number <= craftCount; ++number)
        owned += Prefs::GetInt(unlockKey + std::to_string(number)) > 0 ? 1 : 0;
    return owned;
}

int gradesClimbed(const PerCraft<int>& grades) {
    int steps = 0;
    for (int craft = 0; craft < craftCount; ++craft)
        steps += grades[craft] - craft / 2;  // each pair starts a grade higher
    return steps;
}

}  // namespace

void QuestManager::Start_Quest() {
    scroll_QuestList->setPosition(1);
    TXT_stone->setNumber(Prefs::GetInt("stone"));
    Set_QuestText();
    Set_Quest();
}

void QuestManager::Set_QuestText() const {
    for (const auto& row : OBJ_QuestList)
        row->child(QuestPart::Claim).child(0).get<Label>().setText(GM->LocalMng->STR_dailyMission[DailyText::Claim]);
}

void QuestManager::Set_Quest() {
    NUM_alarmQuest = 0;
    GM->OBJ_Alarm[Alarm::QuestPage]->hide();
    // Rows are drawn from 0 upwards and a claimable one moves to the top, so with rows 2 and 5
    // claimable, 5 ends above 2 and both above the secret quest.
    for (int row = 0; row < rowCount; ++row) {
        // Also for a locked secret quest, or the old level's task would feed the new level's counter.
        NUM_questLevel[row] = std::max(Prefs::GetInt(questLevelKey(row)), 0);
        row == SecretRow ? drawSecretQuest() : drawQuestLine(row);
    }
}

void QuestManager::drawSecretQuest() {
    const auto& texts = *GM->LocalMng;
    const int level = NUM_questLevel[SecretRow];
    // At level 2 the gate is 30, which opens when NUM_lastClearLevel is 31.
    const int gate = stagesPerSecretLevel * level;
    const bool locked = GM->NUM_lastClearLevel - 1 < gate;
    Object& row = *OBJ_QuestList[SecretRow];
    row.setSiblingIndex(0);
    row.child(QuestPart::Lock).setActive(locked);
    row.child(QuestPart::Level)
        .get<Label>()
        .setText(texts.STR_Quest[1] + std::to_string(level + 1) + "\n" + texts.STR_Quest[2]);
    if (locked) {
        row.child(QuestPart::Gauge).get<Slider>().setValue(0);
        row.child(QuestPart::Task).get<Label>().setText(texts.STR_secretQuestLock + " - " + texts.stageToClear(gate));
        return;
    }
    drawProgress(SecretRow, texts.STR_secretQuestList[std::min(level, questLevels - 1)], questGoal(SecretRow, level),
                 level == SecretQuest::TryPlanes ? planesTried() : Prefs::GetInt(questProgressKey(SecretRow)));
}

void QuestManager::drawQuestLine(int row) {
    const std::string key = questProgressKey(row);
    switch (row) {
        case AttendanceRow: Prefs::SetInt(key, Prefs::GetInt("AttendNum_All")); break;
        case PlanesRow: Prefs::SetInt(key, Check_Quest6()); break;
        case DronesRow: Prefs::SetInt(key, Check_Quest7()); break;
        case PlaneGradesRow: Prefs::SetInt(key, Check_Quest8()); break;
        case DroneGradesRow: Prefs::SetInt(key, Check_Quest9()); break;
        default: break;
    }
    const auto& texts = *GM->LocalMng;
    const int level = NUM_questLevel[row];
    OBJ_QuestList[row]
        ->child(QuestPart::Level)
        .get<Label>()
        .setText(texts.STR_Quest[3] + std::to_string(level + 1) + texts.STR_Quest[4]);
    drawProgress(row, texts.STR_QuestList[row - 1], questGoal(row, level), Prefs::GetInt(key));
}

void QuestManager::drawProgress(int row, const std::string& task, int goal, int progress) {
    NUM_questGoal[row] = goal;
    NUM_questComplete[row] = progress;
    Object& shown = OBJ_QuestList[row]->setActive(!questFinished(row, NUM_questLevel[row]));
    shown.child(QuestPart::Task).get<Label>().setText(task + formatText(" ({0}/{1})", progress, goal));
    auto& gauge = shown.child(QuestPart::Gauge).get<Slider>();
    gauge.setMaxValue(static_cast<float>(goal));
    gauge.setValue(static_cast<float>(progress));

    // The row's own state is tested too, as attendance could pass the 999 of a finished row, and a
    // hidden row must not raise the alarm.
    const bool claimable = shown.activeSelf() && progress >= goal;
    shown.child(QuestPart::Claim).get<Button>().setInteractable(claimable);
    if (!claimable) return;
    scroll_QuestList->setPosition(1);
    shown.setSiblingIndex(0);
    GM->OBJ_Alarm[Alarm::QuestsTab]->show();
    GM->OBJ_Alarm[Alarm::QuestPage]->show();
    ++NUM_alarmQuest;
}

// The slot is number - 2, so craftCount must not exceed 8. Marks are set here and not cleared, so
// a plane once tried stays counted.
int QuestManager::planesTried() {
    for (int number = 2; number <= craftCount; ++number) {
        if (Prefs::GetInt(formatText("playerUnlock{0}", number)) > 0 ||
            Prefs::GetInt(formatText("quest_testplay{0}", number)) > 0) {
            Num_TestPlay[number - 2] = 1;
        }
    }
    return std::reduce(Num_TestPlay.begin(), Num_TestPlay.end());
}

int QuestManager::Check_Quest6() { return craftOwned("playerUnlock"); }

int QuestManager::Check_Quest7() { return craftOwned("droneUnlock"); }

// A grade step is worth 2 points and a plus 1: three steps and one plus give 7, enough for the
// goal of 6 at level 2.
int QuestManager::Check_Quest8() {
    int points = 2 * gradesClimbed(GM->NUM_PlayerGrade);
    for (int plane = 0; plane < craftCount; ++plane) points += GM->planeEntry(plane).NUM_playerGradePlus == 1 ? 1 : 0;
    return points;
}

int QuestManager::Check_Quest9() { return gradesClimbed(GM->NUM_DroneGrade); }

void QuestManager::Check_QuestAlarm() {
    Set_Quest();
    if (NUM_alarmQuest > 0) GM->OBJ_Alarm[Alarm::QuestsTab]->show().parent()->show();
}

// Test flights do not count. The level compared is the one last read by Set_Quest, so a deed for
// another level's task is dropped.
void QuestManager::Check_SecretQuest(int questLevel) const {
    if (questLevel == NUM_questLevel[SecretRow] && !GM->OK_testPlay) Prefs::addInt(questProgressKey(SecretRow), 1);
}

void QuestManager::Check_Quest(int NUM_quest) { Prefs::addInt(questProgressKey(NUM_quest - 1), 1); }

void QuestManager::Get_Reward(int questNum) {
    // Saved before the redraw, as Set_Quest reads the level back from Prefs. Surplus progress of a
    // counted row is lost: 17 of 15 starts again at 0.
    Prefs::SetInt(questLevelKey(questNum), ++NUM_questLevel.at(questNum));
    Prefs::SetInt(questProgressKey(questNum), 0);
    Go_StoneRewardPopup(questNum);
}

void QuestManager::Go_StoneRewardPopup(int NUM_quest) {
    GM->Get_StonePopup(1);
    // Needed when the secret quest's next level is locked, since the redraw then returns before it
    // reaches this button.
    OBJ_QuestList[NUM_quest]->child(QuestPart::Claim).get<Button>().setInteractable(false);
    Set_Quest();
    get<AbilityManager>().Check_AbilityAllBtn();
    // The level has gone up by now, so the text for the one just cleared is one index lower.
    if (NUM_quest == SecretRow) {
        GM->OBJ_StoneResult->child(RewardTilePart::Detail)
            .show()
            .get<Label>()
            .setText(GM->LocalMng->STR_secretQuestClear.at(NUM_questLevel[SecretRow] - 1));
    }
    GM->social->Event_QuestComplete(NUM_quest);
}
