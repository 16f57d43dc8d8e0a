#pragma once

#include "engine/engine.h"

/// The quest ladders.
class QuestManager final : public Component {
public:
    int NUM_alarmQuest = 0;
    int OK_secretQuest6 = 0;
    std::array<int, 9> NUM_questLevel{};
    std::array<int, 7> Num_TestPlay{};
    Ref<Label> TXT_stone;

    void Set_Quest() {}
    void Set_QuestText() {}
    void Check_QuestAlarm() {}
    void Check_SecretQuest(int /*questLevel*/) {}
};
