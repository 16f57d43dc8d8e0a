#pragma once

#include "engine/engine.h"

/// Makes a scroll view come to rest on one of its evenly spaced items, along whichever axis it scrolls.
class DragSnapper final : public Component {
public:
    Ref<ScrollView> scrollRect;
    int itemCount = 0;
    Ease curve = Ease::Linear;
    /// Lengths of the whole list a second.
    float speed = 1;

    void OnBeginDrag() { stop<&DragSnapper::SnapRect>(); }
    void OnEndDrag() { snapFrom(0); }
    void NextSnap() { snapFrom(1); }
    void PreviousSnap() { snapFrom(-1); }
    /// The index of the nearest item.
    int GetCurrentitemCount() const;

private:
    void onCreate() override;
    float spacing() const { return 1.F / static_cast<float>(std::max(itemCount - 1, 1)); }
    void snapFrom(float towards);
    Routine SnapRect(float startNormal);
};
