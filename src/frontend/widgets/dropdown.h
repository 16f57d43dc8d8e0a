#pragma once

#include "engine/engine.h"

/// One choice out of a list that unfolds on request.
class Dropdown final : public Component {
public:
    int value = 0;
    Ref<Object> list;
    engine::Signal<> onValueChanged;

    void toggle() { list->setActive(!list->activeSelf()); }
    void choose(int entry) {
        list->hide();
        if (entry == value) return;
        value = entry;
        onValueChanged.emit();
    }
};
