#pragma once

#include "engine/engine.h"

/// Whether a run is being flown or is paused, as opposed to lost, won or left.
bool runIsOn();

/// The ground floor of Player: the plane's shields and the blinking of its hull.
class PlaneHull : public Component {
public:
    /// The pick-up's shield, which takes one hit of any kind.
    bool OK_ItemShield = false;
    /// Invulnerable.
    bool OK_shield = false;
    bool OK_Pdestroyed = false;
    Ref<Sprite> RD;

    /// Spends the one-hit shield for a second of invulnerability.
    void ShieldItemOff();
    /// After a clear the plane stays invulnerable.
    void ShieldOff();
    /// Blinks until the shield, which the caller has raised, ends `time` seconds from now.
    void PlayerRespwan_shield(float time);
    void HitColorOriginal() { RD->silhouette = false; }

protected:
    int grade() const;
    void shieldFor(float duration);
    Routine ItemGetColor();
    Routine ShieldColorChange();

private:
    Routine blink();
};
