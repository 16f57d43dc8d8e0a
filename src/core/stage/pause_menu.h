#pragma once

#include "engine/engine.h"

/// Stops time during a run. The menu is the option panel with a part of its own shown.
class PauseMenu : public virtual Component {
public:
    Ref<Object> OBJ_PauseMenu;
    Ref<Object> OBJ_replayBtn;
    Ref<Object> OBJ_ExitGamePopup;
    Ref<Object> OBJ_replayCountMenu;
    Ref<Label> TXT_replayCountNember;

    void Go_PauseMenu();
    /// Goes back into play through a count-down.
    void Close_PauseMenu();
    void Pause_ExitGameConfirm();
    void Close_ExitGameConfirm();
    void Pause_GoHome();
    void Pause_GoReplay();

private:
    Routine GameplayCountdown();
    void hidePausePanels();
};
