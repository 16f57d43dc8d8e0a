#pragma once

#include "engine/engine.h"

/// Shows the plane's shadow, its first child, once the plane has flown in, and keeps it level.
class PlayerFollow_Shadow final : public Component {
private:
    void onEnable() override;
    Routine Start_ShadowFollow();
};

/// Does without a shadow on older devices.
class PlayerShadow_Option final : public Component {
private:
    void onStart() override;
};
