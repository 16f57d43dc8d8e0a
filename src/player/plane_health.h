#pragma once

#include "engine/engine.h"

/// The plane's hit points.
class PlaneHealth : public virtual Component {
public:
    Ref<Slider> Slider_playerHp;
    Ref<Label> TXT_PlayerHp;
    void Item_Hp() {}
};
