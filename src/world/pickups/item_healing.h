#pragma once

#include "engine/engine.h"

/// A zone that heals the plane once, after it has stayed inside for three seconds. Its parent goes when it is used.
class Item_Healing final : public Component {
public:
    /// Its fill is the progress.
    Ref<Image> IMG_slider;
    /// The hint that the first zone of a run shows.
    Ref<Object> OBJ_canvas;
    Ref<Label> TXT_stay;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    Routine Healing();

    static constexpr float waitTime = 3;
    bool OK_healing = false;
};
