#pragma once

#include "engine/app/app.h"
#include "platform/platform.h"

namespace scene {

/// Joins a new application to the platform and starts it on the boot scene. The platform must outlive it.
void launch(engine::App& application, platform::Platform& phone);

}  // namespace scene
