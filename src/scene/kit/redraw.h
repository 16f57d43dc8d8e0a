#pragma once

#include "engine/engine.h"

namespace kit {

/// Keeps a look in step with something that no rule writes into the screen: it runs whenever its object is shown,
/// and then at the end of every step if asked to.
class Redraw final : public Component {
public:
    enum When { OnShow, EveryStep };

    Redraw(When when, std::function<void()> draw) : when_(when), draw_(std::move(draw)) {}

private:
    void onEnable() override { draw_(); }
    void onLateUpdate() override {
        if (when_ == EveryStep) draw_();
    }

    When when_;
    std::function<void()> draw_;
};

}  // namespace kit
