#pragma once

#include "engine/engine.h"

/// Eases a scroll view to the page nearest to where the finger let go. The pages are this object's children.
class SwipeMenu final : public Component {
public:
    Ref<ScrollView> scrollbar;
    /// Writing it chooses a page.
    float scroll_pos = 0;

private:
    void onUpdate() override;
};
