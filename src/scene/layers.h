#pragma once

#include "engine/engine.h"

namespace scene {

/// The layers of the main scene's canvas, from back to front. Within one, what is built later lies in front.
struct Layers {
    Object& hud;

    // These lie in OBJ_MainCanvas, which is hidden during a run.
    Object& backdrop;  ///< the sky behind every menu
    Object& showroom;  ///< the screens on which the craft are shown: lobby, hangar, evolution
    Object& craft;
    Object& screens;  ///< every other full screen
    Object& bars;     ///< the tab bar, the back button and the corner buttons
    Object& popups;   ///< these leave the currency bar in view
    Object& tutorial;

    Object& currency;
    Object& dialogs;  ///< above the currency bar, and available during a run: options, locks, errors
    Object& rewards;
    Object& overlays;  ///< fades, toasts and the loading panel
};

/// Gives each field a hidden object with that many empty children, for a screen that draws nothing of it.
inline void bare(Object& parent, std::initializer_list<Ref<Object>*> fields, int children = 0) {
    for (Ref<Object>* field : fields) {
        Object& object = parent.add("Bare").hide();
        for (int i = 0; i < children; ++i) object.add("Bare");
        *field = object;
    }
}

inline void bare(Object& parent, std::span<Ref<Object>> fields, int children = 0) {
    for (Ref<Object>& field : fields) bare(parent, {&field}, children);
}

/// The same for labels, each with one child.
inline void bareLabels(Object& parent, std::initializer_list<Ref<Label>*> fields) {
    for (Ref<Label>* field : fields) {
        *field = parent.add("Bare").hide().add<Label>();
        (*field)->object().add("Bare");
    }
}

}  // namespace scene
