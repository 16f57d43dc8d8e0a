/*
 * Builds three notices on the layer it is given: a loading cover, a connection error and an advert
 * toast. The first two are handed to GameMnger and the toast to AdmobAdManager, so that they can
 * be reached later. Only the error gets a button here, so the other two have to be taken away by
 * code.
 */
#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/services/service_screens.h"
#include "services/admob_ad_manager.h"

namespace scene {
namespace {

void loadingPanel(Object& layer, GameMnger& gm) {
    const auto cover = kit::cover(layer, "LoadingMenu", 0.88F);
    gm.OBJ_LoadingMenu = cover;
    kit::glow(cover, {0, 80}, 620);
    kit::spin(kit::image(cover, "Dial", "ui/dial", {0, 80}, {460, 460}), 2.5F);
    kit::pulse(kit::icon(cover, "icons/cloud", {0, 80}, 230));
    bindText(kit::label(cover, "Message", {0, -240}, {1100, 110}, kit::Heading).part<Label>(), "online.wait");
}

void connectionError(Object& layer, GameMnger& gm) {
    const auto popup = kit::popup(layer, "ConnectError", {1120, 960});
    gm.OBJ_ConnectErrorMenu = popup;
    bindText(popup.title().part<Label>(), "online.offlineTitle");
    kit::icon(popup, "icons/offline", {0, 200}, 320);
    bindText(kit::label(popup, "Message", {0, -90}, {980, 220}).part<Label>(), "online.offline");
    bindText(kit::button(popup, "OK", {0, -320}).onClick(gm, &GameMnger::Close_ConnectErrorMenu).part<Label>(),
             "online.ok");
}

void advertToast(Object& layer, GameMnger& gm) {
    // The anchor holds the place on the screen and the toast sits at its origin, so the toast can
    // be moved without knowing the 820.
    const auto toast = kit::group(kit::group(layer, "ToastAnchor", {0, 820}), "Toast").hide();
    gm.get<AdmobAdManager>().OBJ_ToastUi = toast;
    kit::icon(kit::panel(toast, "Panel", {0, 0}, {1300, 200}), "icons/no_advert", {-540, 0}, 140);
    // Starts without text, unlike the messages of the two panels above.
    kit::label(toast, "Message", {80, 0}, {1040, 170});
}

}  // namespace

void buildServicePanels(Object& layer, GameMnger& gm) {
    loadingPanel(layer, gm);
    connectionError(layer, gm);
    advertToast(layer, gm);
}

}  // namespace scene
