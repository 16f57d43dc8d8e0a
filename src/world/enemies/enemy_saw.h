#pragma once

#include "engine/engine.h"

/// A saw: an obstacle, not an Enemy. Only the plane's ultimate hurts it, and the stage cannot clear while it remains.
class EnemySaw_Hit final : public Component {
public:
    /// Destroyed, or gone off the bottom.
    bool OK_destroyed = false;
    Ref<Sprite> RD;
    Ref<Slider> hpSlider;
    Template Eff_destroy;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override { HitCheck(other); }

    void HitCheck(Collider& other);
    void HitColorChange();
    void HitColorOriginal() { RD->silhouette = false; }
    void shatter();

    float enemyHp = 20;
};

/// Lets the shield escort react when it was the skill object that broke a saw or a rocket.
void jarShieldEscort(Collider& skill);
