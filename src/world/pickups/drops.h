#pragma once

#include "engine/engine.h"

/// Something dropped that the plane's magnet draws in.
class Drop : public Component {
protected:
    /// Takes the run's target and magnet range.
    void attune();
    bool inReach() const;
    void pull();

    float Speed = 1;

private:
    Ref<Object> Target;
    float MagnetMeter = 2;
};

/// A coin: it drifts down within the screen's width.
class CoinDrop final : public Drop {
    void onEnable() override { start<&CoinDrop::Start2>(); }
    Routine Start2();
};

/// A supply item: it falls faster and faster.
class ItemDrop final : public Drop {
    void onEnable() override { start<&ItemDrop::Start2>(); }
    /// A fall that went on would drag the next drop back to where this one was.
    void onDisable() override { tween::kill(object()); }
    Routine Start2();
};
