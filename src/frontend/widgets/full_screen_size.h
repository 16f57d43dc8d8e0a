#pragma once

#include "engine/engine.h"
#include "platform/clients.h"

/// Gives a rectangle the screen's proportions, growing it where needed so that it still covers what it did.
class FullScreenSize final : public Component {
public:
    Ref<Object> fit;

private:
    void onStart() override {
        const auto [width, height] = platform::device().screenSize();
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        fit->size = glm::max(fit->size, Vec2{fit->size.y * aspect, fit->size.x / aspect});
    }
};
