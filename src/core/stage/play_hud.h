#pragma once

#include "engine/engine.h"

/// What is shown over a run: its blocks, counters and banners.
class PlayHud : public virtual Component {
public:
    Ref<Object> OBJ_GamePlayCanvas;
    Ref<Object> OBJ_GameplayUI_L;
    Ref<Object> OBJ_GameplayUI_R;
    Ref<Object> OBJ_GameplayUI_Item;
    Ref<Object> OBJ_GameTextMenu;
    Ref<Object> OBJ_BossWarning;
    Ref<Object> OBJ_PlayerDamageImg;
    Ref<Object> OBJ_PlayerLowHpImg;
    Ref<Object> OBJ_PowShotImg;
    Ref<Object> OBJ_ScreenEff;
    Ref<Object> Eff_DestroyTitle;
    Ref<Label> TXT_gameText;
    Ref<Label> TXT_CollectCoins;
    Ref<Label> TXT_DestroyEnemyCount;
    Ref<Label> TXT_infinityScore;
    Ref<Label> TXT_infinityTimer;
};
