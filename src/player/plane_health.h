#pragma once

#include "engine/engine.h"

/// The plane's hit-point bar and all that changes it besides damage: healing, regeneration and drain.
class PlaneHealth : public virtual Component {
public:
    /// Its value is the plane's hit points.
    Ref<Slider> Slider_playerHp;
    Ref<Label> TXT_PlayerHp;

    void Hp_Text();
    void Item_Hp() { start<&PlaneHealth::Item_HpCount>(); }
    /// Only a top-grade drone regenerates.
    void PlayerHealingStart();
    void PlayerDamage_Start();

private:
    Routine Item_HpCount();
    Routine PlayerHealing();
    Routine PlayerDamage();
    void addHitPoints(float amount);
};
