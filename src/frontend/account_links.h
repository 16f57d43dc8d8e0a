#pragma once

#include "engine/engine.h"

/// What the options lead to: the account menu, the video list and links out of the game.
class AccountLinks : public virtual Component {
public:
    Ref<Object> OBJ_AccountMenu;
    Ref<Object> OBJ_LogOutBtn;
    /// Child 0 is its caption.
    Ref<Button> BTN_CloudSave;
    Ref<Object> OBJ_VIPCloudInfo;
    Ref<Object> OBJ_YoutubeMenu;
    /// The options' tile that advertises our other game.
    Ref<Object> OBJ_Banner;

    void Go_KoreanTerms();
    void Go_Pellmoor();
    void Go_Moregame();

    void Go_YoutubeMenu();
    void Go_Youtube(int num);
    void Close_YoutubeMenu();

    void Go_AccountMenu();
    void Close_AccountMenu();

private:
    void showVideoList(bool on);
    void retireBanner();
};
