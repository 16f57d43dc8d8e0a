#pragma once

#include "engine/engine.h"

/// The children of a quest's row. Only the secret quest has the lock.
enum class QuestPart { Gauge, Claim, Task, Level, Prize, Lock };

/// The levels of the secret quest, by their tasks.
struct SecretQuest {
    enum { TryPlanes, Bombs, Continues, KeyExchanges, Shields, SecondBombs, EarlyRaids, Count };
};

/// What Check_Quest() takes: the numbers under which the counted quests are saved.
struct CountedQuest {
    enum { Challenges = 3, SpecialMissions, Raids };
};

/// Long-term goals that pay a stone for every level: the secret quest in row 0, and eight quest lines.
class QuestManager final : public Component {
public:
    static constexpr int rowCount = 9;

    int NUM_alarmQuest = 0;
    /// The bombs dropped in this run.
    int OK_secretQuest6 = 0;
    /// Each row as it was last drawn.
    std::array<int, rowCount> NUM_questLevel{}, NUM_questGoal{}, NUM_questComplete{};
    /// Which of planes 1 to 7 have been owned or test-flown.
    std::array<int, 7> Num_TestPlay{};

    Ref<ScrollView> scroll_QuestList;
    std::array<Ref<Object>, rowCount> OBJ_QuestList;
    Ref<Label> TXT_stone;

    void Set_Quest();
    void Set_QuestText() const;
    void Check_QuestAlarm();
    /// Counts one deed, if that is the task of the secret quest's present level.
    void Check_SecretQuest(int questLevel) const;
    static void Check_Quest(int NUM_quest);

    void Get_RewardSecret() { Get_Reward(0); }
    void Get_Reward(int questNum);

private:
    void onStart() override { Init_Quest(); }

    void Init_Quest() { callAfter<&QuestManager::Start_Quest>(1); }
    void Start_Quest();
    void drawSecretQuest();
    void drawQuestLine(int row);
    void drawProgress(int row, const std::string& task, int goal, int progress);
    int planesTried();
    void Go_StoneRewardPopup(int NUM_quest);

    // These work out the progress of the lines that are not counted deed by deed.
    static int Check_Quest6();
    static int Check_Quest7();
    static int Check_Quest8();
    static int Check_Quest9();
};
