#pragma once

#include "engine/engine.h"

/// The four special missions.
class GameMode final : public Component {
public:
    bool OK_missionComplete = false;
    bool OK_textView = false;
    int NUM_escape = 0;
    int NUM_currentSMission = 0;
    /// The boss of mission 1 and its bar, which it registers as it enters.
    Ref<Object> OBJ_Mode1Boss;
    Ref<Slider> slider_Mode1BossHp;
    Ref<Object> OBJ_selectMenu;
    Ref<Object> OBJ_resultMenu;
    Ref<Label> TXT_sMissionTitle;
    Ref<Label> TXT_sMissionInfo;

    void Check_sMissionResult() {}
    void Select_Difficulty(int /*diff*/) {}
    void sMission_RePlay() {}
    void EscapeUI() {}
    void Mode4_escapeCheck() {}
    void StopBossTimer() {}
    Routine Mode1_TimerStart() { co_return; }
    Routine Mode1_BossHpCheck() { co_return; }
    Routine GameMode_Result() { co_return; }
    void Reset_sMission() {}
};
