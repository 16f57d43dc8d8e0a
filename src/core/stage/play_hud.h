#pragma once

#include "engine/engine.h"

/// The children of OBJ_GameplayUI_L.
enum class HudLeftChild { Health, Shares, Endless };

/// The children of OBJ_GameplayUI_Item, which hold a button each.
enum class HudItemChild { Skill, Bomb };

/// The play screen: its read-outs and overlays, the kill banner, and the steering lock that its buttons hold.
class PlayHud : public virtual Component {
public:
    Ref<Object> OBJ_GamePlayCanvas;
    Ref<Object> OBJ_GameplayUI_L;
    Ref<Object> OBJ_GameplayUI_R;
    Ref<Object> OBJ_GameplayUI_Item;
    /// The two shares stand in a panel each, and have their mission's tick as this child.
    static constexpr int missionTick = 0;
    Ref<Label> TXT_DestroyEnemyCount;
    Ref<Label> TXT_CollectCoins;
    Ref<Label> TXT_infinityScore;
    Ref<Label> TXT_infinityTimer;

    Ref<Object> OBJ_PlayerDamageImg;
    Ref<Object> OBJ_PlayerLowHpImg;
    Ref<Object> OBJ_PowShotImg;
    Ref<Object> OBJ_ScreenEff;
    Ref<Object> OBJ_BossWarning;

    Ref<Label> TXT_DestroyTitle;
    Ref<Label> TXT_DestroyTitleInfo;
    Ref<Object> Eff_DestroyTitle;

    /// Where the camera rests.
    Vec3 POS_camera{0};
    bool OK_FingerMovingLock = false;

    /// Puts the read-outs at zero and chooses those that the run's mode shows.
    void resetReadouts();
    void Count_EnemyDestroy();
    /// Flies the kill banner in when 30, 60 or 90 % of the level's enemies are down.
    void DestroyTitle();
    void ItemReset();

    void FingerTouch_Lock() { OK_FingerMovingLock = true; }
    void FingerTouch_UnLock();

    void CameraShaking(float num_duration, float num_strength, int num_vibrato, int num_randomness);
    static Routine WaitForRealSeconds(float time);

private:
    void FingerTouch_UnLockDelay() { OK_FingerMovingLock = false; }
    void DestroyTitle_Text();
    void DestroyTitle_Effect() { Eff_DestroyTitle->show(); }
};
