/*
 * Opens and closes the connection-error panel, and closes the sign-in panels together, bringing
 * back the lobby music and releasing the back lock.
 */
#include "services/service_panels.h"

#include "core/game_mnger.h"
#include "frontend/drop_in.h"

void ServicePanels::Go_ConnectErrorMenu() {
    GM->AS_cancel->play();
    OK_ConnectErrorPopup = true;
    dropIn(*OBJ_ConnectErrorMenu, 70, -80).unscaled();
}

void ServicePanels::Close_ConnectErrorMenu() {
    OK_ConnectErrorPopup = false;
    OBJ_ConnectErrorMenu->hide();
}

void ServicePanels::Close_LoginPopup() {
    GM->playLobbyMusic();
    GM->OK_backLock = false;
    OBJ_LoginMenu->hide();
    OBJ_LoadingMenu->hide();
    OBJ_DataLoadMenu->hide();
}
