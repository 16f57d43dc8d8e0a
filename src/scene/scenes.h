#pragma once

#include "engine/app/app.h"

namespace scene {

/// Adds "LoadingScene" and "MainScene" to the application.
void registerScenes(engine::App& application);

}  // namespace scene
