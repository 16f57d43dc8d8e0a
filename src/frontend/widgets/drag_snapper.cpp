/*
 * Turns the end of a drag, or a step to a neighbour, into an eased move to the nearest item, with
 * positions measured as fractions of the whole list.
 */
#include "frontend/widgets/drag_snapper.h"

#include <cmath>
#include <stdexcept>

void DragSnapper::onCreate() {
    if (!scrollRect) throw std::logic_error("Scroll Rect can not be null");
    if (itemCount == 0) throw std::logic_error("Item count can not be zero");
    scrollRect->onBeginDrag([this] { OnBeginDrag(); });
    scrollRect->onEndDrag([this] { OnEndDrag(); });
}

int DragSnapper::GetCurrentitemCount() const {
    return std::clamp(static_cast<int>(std::nearbyint(scrollRect->position() / spacing())), 0, itemCount - 1);
}

// Two thirds of a step is enough to make the neighbour the nearest item.
void DragSnapper::snapFrom(float towards) {
    // With 5 items a step is 0.25, so going forward from 0.25 starts at about 0.417, which rounds
    // to the item at 0.5.
    restart<&DragSnapper::SnapRect>(scrollRect->position() + towards * spacing() / 1.5F);
}

Routine DragSnapper::SnapRect(float startNormal) {
    const float endNormal = std::nearbyint(startNormal / spacing()) * spacing();
    const float duration = std::abs(endNormal - startNormal) / speed;
    for (float timer = 0; timer < 1; co_await endOfFrame()) {
        // A move of no length finishes at once instead of dividing by zero.
        timer = duration > 0 ? std::min(timer + deltaTime() / duration, 1.F) : 1;
        scrollRect->setPosition(mix(startNormal, endNormal, eased(curve, timer)));
    }
}
