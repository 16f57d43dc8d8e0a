#pragma once

#include "engine/engine.h"

/// Children of OBJ_LockMessagePopup.
enum class LockMessagePart { Frame, Title, Message };
/// Children of OBJ_LockStarPopup. Child 0 of the button is its caption.
enum class StarLockPart { Frame, Message, Count, Star, FirstStageButton };

/// The notices that say why something cannot be opened yet. They hold the back lock while they show.
class LockPopups : public virtual Component {
public:
    Ref<Object> OBJ_LockMessagePopup;
    Ref<Object> OBJ_LockStarPopup;

    void Go_LockMessagePopup(int levle);
    void LockMessage_GrowthPack();
    void Go_LockStarPopup(int star);
    void Go_LockStarPopupStage1();
    void Close_LockMessagePopup();

private:
    void openLockPopup(Object& popup, bool closesItself);
    void showLockMessage(const std::string& title, const std::string& message);
};
