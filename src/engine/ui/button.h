#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_target.h"

namespace engine {

/// Reports presses on its object's rectangle. It sinks while held; while not interactable it is grey and swallows them.
class Button final : public PointerTarget {
public:
    Signal<> onPress;
    Signal<> onRelease;
    Signal<> onClick;
    /// The scale at which it is drawn while held.
    float sink = 0.94F;
    bool greyWhenDisabled = true;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    void onPointerDown(const Touch& touch) override;
    void onPointerUp(const Touch& touch, bool clicked) override;

private:
    void onDisable() override;

    bool interactable_ = true;
    bool held_ = false;
};

}  // namespace engine
