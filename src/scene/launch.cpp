/*
 * Registers the scenes and builds the system overlay before it loads the first scene by name.
 */
#include "scene/launch.h"

#include "scene/scenes.h"
#include "scene/screens/system/system_overlay.h"

namespace scene {

void launch(engine::App& application, platform::Platform& phone) {
    registerScenes(application);
    buildSystemOverlay(application, phone);
    application.loadScene("LoadingScene");
}

}  // namespace scene
