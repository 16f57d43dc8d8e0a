/*
 * Builds the loading scene: a sky with the logo and a bobbing plane, over a progress gauge. The
 * loading and app-open advert components sit on the camera's object, and the loader is given child
 * 0 of the gauge and the text label to update.
 */
#include "core/loading_scene_manager.h"
#include "scene/features.h"
#include "scene/kit/kit.h"
#include "scene/screens/lobby/lobby_parts.h"
#include "services/app_open_ad_manager.h"

void scene::buildBootScene(Scene& scene) {
    Object& canvas = scene.canvas();
    lobby::addSky(canvas);
    kit::glow(canvas, {0, 420}, 1500, kit::colors::cyan.withAlpha(0.25F));
    kit::image(canvas, "Logo", "lobby/logo", {0, 440}, {1320, 456});
    kit::bob(kit::image(canvas, "Plane", "planes/plane1", {0, -170}, {460, 460}));

    Object& host = scene.camera().object();
    auto& loading = host.add<LoadingSceneManager>();
    host.add<AppOpenAdManager>();
    loading.progressBar = kit::gauge(canvas, "Progress", {0, -1000}, {1040, 56}, kit::OrangeFill).child(0);
    loading.TXT_loading = kit::label(canvas, "Loading", {0, -900}, {1100, 90});
}
