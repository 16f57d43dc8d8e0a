#include "engine/ui/button.h"

#include <utility>

namespace engine {

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    object().appearance.grey = greyWhenDisabled && !interactable;
}

void Button::onPointerDown(const Touch& /*touch*/) {
    if (!interactable_ || std::exchange(held_, true)) return;
    object().appearance.scale = sink;
    onPress.emit();
}

void Button::onPointerUp(const Touch& /*touch*/, bool clicked) {
    if (!std::exchange(held_, false)) return;
    object().appearance.scale = 1;
    onRelease.emit();  // even if the press has hidden or disabled the button
    if (clicked && interactable_) onClick.emit();
}

void Button::onDisable() { object().appearance.scale = 1; }

}  // namespace engine
