#pragma once

#include "engine/engine.h"

/// The panels that the online features share.
class ServicePanels : public virtual Component {
public:
    bool OK_ConnectErrorPopup = false;
    Ref<Object> OBJ_ConnectErrorMenu;
    Ref<Object> OBJ_LoginMenu;
    Ref<Object> OBJ_LoadingMenu;
    /// Asks whether to replace the progress on this device with the cloud's.
    Ref<Object> OBJ_DataLoadMenu;
    Ref<Object> OBJ_SaveCompleteMenu;

    void Go_ConnectErrorMenu();
    void Close_ConnectErrorMenu();
    void Close_LoginPopup();
    void Close_CloudCompleteMenu() { OBJ_SaveCompleteMenu->hide(); }
};
