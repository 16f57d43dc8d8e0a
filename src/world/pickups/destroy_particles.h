#pragma once

#include "engine/engine.h"

/// Hides a pooled effect once it has played, which frees it.
class DestroyParticles final : public Component {
public:
    explicit DestroyParticles(float lifetime = 3) : Timer(lifetime) {}

    float Timer;

private:
    void onEnable() override {
        cancelCall<&DestroyParticles::EffectOff>();
        callAfter<&DestroyParticles::EffectOff>(Timer);
    }
    void EffectOff() { object().hide(); }
};
