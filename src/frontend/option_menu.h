#pragma once

#include "engine/engine.h"

/// The options. Each is saved and applied the moment it changes. The same panel frames the pause menu.
class OptionMenu : public virtual Component {
public:
    /// The child of OBJ_LanguageMenu that is the button of language 0; the other nine follow it.
    static constexpr int firstLanguageButton = 2;

    int NUM_Language = 0;
    int NUM_bgm = 0;            ///< 1 when muted
    int NUM_sfx = 0;            ///< 1 when muted
    int NUM_control = 0;        ///< the side of the bomb and skill buttons: 0 left, 1 right
    int NUM_controlFinger = 0;  ///< 0 drags the plane from anywhere, 1 has it follow the finger
    int NUM_vibrate = 0;        ///< 0 off, 1 strong events only, 2 all

    Ref<Object> OBJ_OptionMenu;
    Ref<Object> OBJ_LanguageMenu;
    Ref<Slider> Slider_ControlSensitivity;
    Ref<Object> OBJ_bgmOn;
    Ref<Object> OBJ_sfxOn;
    Ref<Object> OBJ_controlOnL;
    Ref<Object> OBJ_controlOnR;
    Ref<Object> OBJ_controlFreeMove;
    Ref<Object> OBJ_controlFingerMove;
    /// Its children are the marks of levels 1 and 2.
    Ref<Object> OBJ_vibrateOn;

    void loadControlOptions();
    void loadLanguage();
    void loadSoundOptions();
    void Check_vibrate();

    void Go_Option();
    void Close_Option();
    /// A tap beside the panel.
    void Close_OptionBackground();

    void SetBgm();
    void SetSfx();
    void SetControlL() { chooseButtonSide(0); }
    void SetControlR() { chooseButtonSide(1); }
    void SetControlFreeMove() { chooseSteering(0); }
    void SetControlFingerMove() { chooseSteering(1); }
    void SetVibrate();

    void Go_Language();
    void Close_Language();
    void Set_Language(int NUM_lang);

private:
    void chooseButtonSide(int side);
    void chooseSteering(int steering);
    void applyButtonSide(const Object& level);
    void applySteering();
    void applyMutes();
    void showVibrationLevel();
};
