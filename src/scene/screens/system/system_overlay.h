#pragma once

#include "engine/app/app.h"
#include "platform/platform.h"

namespace scene {

/// Steps the platform after every step of the application, and shows what a phone would draw over the game:
/// adverts, the store's dialog, the achievements list and notices. All but the banners freeze the game.
void buildSystemOverlay(engine::App& application, platform::Platform& phone);

}  // namespace scene
