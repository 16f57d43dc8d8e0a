#pragma once

#include "engine/engine.h"

/// In the order of their texts in `STR_shop`.
enum class Shortage { Coins, Gems };

/// The child of both pop-ups that offers a stage in which to earn what is missing, and that child's labels.
inline constexpr int earnHintPanel = 2;
enum class EarnHintPart { Text = 1, ButtonCaption };

/// The two pop-ups that lead to the shop when gems, coins or pieces fall short.
class NotEnoughPopups : public virtual Component {
public:
    Ref<Object> OBJ_ShopMenuPopup, OBJ_SupplyShopMenuPopup;

    /// Opens the pop-up with whatever message it last held.
    void Go_ShopPopup();
    void Go_ShopPopupMain();
    void Go_SupplyShopPopup();

    /// Opens the pop-up with the message for that currency.
    void reportShortage(Shortage missing);
    /// The same, and offers a stage that pays it.
    void reportShortageWithHint(Shortage missing);

private:
    void openShortagePopup(Object& popup);
};
