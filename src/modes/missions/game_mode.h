#pragma once

#include "engine/engine.h"

#include <array>

/// The children of a mission's card, one for each state. Child 0 of the last two is their label.
enum class MissionCardPart { Picture, Open, Done, Failed };

/// The four special missions, each of which can be completed once a day at one of five difficulties.
class GameMode final : public Component {
public:
    static constexpr int missionCount = 4;
    static constexpr int choiceCount = 5;
    static constexpr int escapeLimit = 5;
    /// The items of OBJ_reward.
    enum Card { GemCard, MedalCard, CoinCard, RunCoinCard, CardCount };

    /// The choice that was last accepted. It is also the plane grade that the choice needs.
    int NUM_modeDifficulty = 0;
    /// The gems, medals and coins of the choice on show.
    int NUM_reward1 = 0, NUM_reward2 = 0, NUM_reward3 = 0;
    /// Each mission's Attempt.
    std::array<int, missionCount> NUM_sMissionResult{};
    /// The mission, from 0, that an advert is to reopen.
    int NUM_currentSMission = 0;

    bool OK_missionComplete = false;
    /// A heal zone has shown its hint in this run.
    bool OK_textView = false;
    int NUM_escape = 0;
    /// The boss of mission 1 and its bar, which it registers as it enters.
    Ref<Object> OBJ_Mode1Boss;
    Ref<Slider> slider_Mode1BossHp;

    std::array<Ref<Object>, missionCount> OBJ_sMissionList;
    Ref<Object> Eff_Replay;
    Ref<Object> OBJ_selectMenu, OBJ_resultMenu;
    Ref<Label> TXT_sMissionTitle, TXT_sMissionInfo, TXT_sMissionResult;
    std::array<Ref<Object>, choiceCount> OBJ_selectDifficult;
    std::array<Ref<Object>, CardCount> OBJ_reward;
    Ref<Object> OBJ_startBtnLock;
    /// The read-outs of missions 1 and 4. Each stands in a panel of its own.
    Ref<Label> TXT_bossTimer, TXT_escape;

    // The list and the choice of difficulty.
    void Check_sMissionResult();
    void Select_Difficulty(int diff);
    /// Shakes the message, child 0, of a locked start button.
    static void PlayBtn_Lock(Object& button);
    void sMission_RePlayAD(int num);
    void sMission_RePlay();
    void Reset_sMission();

    // The rules of a run (mission_run.cpp).
    Routine Mode1_TimerStart();
    Routine Mode1_BossHpCheck();
    void StopBossTimer();
    void EscapeUI();
    void Mode4_escapeCheck();
    Routine GameMode_Result();

private:
    void saveResult(int mission, int attempt);
    void On_EscapeUI() const;
    void showEscapes() const;
    Routine paySuccess();
    void reveal(Card card) const;
    void revealRunCoins() const;
};
