#pragma once

#include "engine/engine.h"

/// The account menu, the video list and the links out of the game.
class AccountLinks : public virtual Component {
public:
    Ref<Object> OBJ_YoutubeMenu;
    Ref<Object> OBJ_VIPCloudInfo;
    Ref<Object> OBJ_Banner;

    void Go_AccountMenu() {}
    void Close_AccountMenu() {}
    void Go_YoutubeMenu() {}
    void Close_YoutubeMenu() {}
    void Go_KoreanTerms() {}
    void Go_Pellmoor() {}
    void Go_Moregame() {}
};
