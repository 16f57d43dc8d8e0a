/*
 * Follows the scroll position while the pointer is held, then closes a tenth of the remaining
 * distance to the nearest page each frame.
 */
#include "frontend/widgets/swipe_menu.h"

#include <cmath>

void SwipeMenu::onUpdate() {
    const int pages = object().childCount();
    if (input().pointerHeld()) {
        scroll_pos = scrollbar->position();
    } else if (pages > 1) {
        const auto gaps = static_cast<float>(pages - 1);
        // With 3 pages there are 2 gaps, so a release at 0.6 rounds to the page at 0.5.
        const float page = std::round(clamp01(scroll_pos) * gaps) / gaps;
        if (std::abs(scroll_pos - page) < 0.5F / gaps) scrollbar->setPosition(mix(scrollbar->position(), page, 0.1F));
    }
}
