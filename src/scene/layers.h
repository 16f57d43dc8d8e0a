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

}  // namespace scene
