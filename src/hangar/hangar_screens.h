#pragma once

#include "engine/engine.h"
#include "hangar/craft_tables.h"

/// Children of a tab's lock panel. The three pack offers, for crafts 5 to 7, follow from `FirstPack`.
enum class LockPart { Condition, Attendance = 3, FirstPack };

/// The widgets of one hangar tab, under the same names for planes and drones.
struct CraftCard {
    Ref<Object>&menu, &ownedPanel, &lockPanel, &selectionFrame, &equippedMarker, &levelUpEffect;
    Ref<Object>&maxLevelButton, &evolveButton, &finalGradeMarker;
    Ref<Button>& equipButton;
    Ref<Label>&name, &level, &attack, &pieces, &levelPrice, &buyPrice, &unlockMessage;
    Ref<Slider>& pieceBar;
    PerCraft<Ref<Label>>& rosterPieces;
};

/// The hangar's two tabs. The roster entry of the craft on show fills its tab's card.
class HangarScreens : public virtual Component {
public:
    Ref<Object> OBJ_PlayerUpgradeMenu, OBJ_PlayerUnlockUI, OBJ_PlayerLockUI, OBJ_PlayerSelectImg, OBJ_PlayerEquipImg;
    Ref<Object> OBJ_PlayerUpgradeEff, OBJ_PlayerMaxLevelBtn, OBJ_PlayerEvolveBtn, OBJ_PlayerMaxEvolveBtn;
    Ref<Button> BTN_PlayerEquip;
    Ref<Label> TXT_playerName, TXT_playerLevel, TXT_playerAtk, TXT_playerDef, TXT_AirplanePieceUI;
    Ref<Label> TXT_playerNeedCoins, TXT_playerBuyNeedGems, TXT_playerUnlockMessage;
    Ref<Slider> slider_playerPiece;
    PerCraft<Ref<Label>> TXT_AirplanePieceIcon;

    Ref<Object> OBJ_DronUpgradeMenu, OBJ_droneUnlockUI, OBJ_droneLockUI, OBJ_DroneSelectImg, OBJ_DroneEquipImg;
    Ref<Object> OBJ_droneUpgradeEff, OBJ_droneMaxLevelBtn, OBJ_droneEvolveBtn, OBJ_droneMaxEvolveBtn;
    Ref<Button> BTN_droneEquip;
    Ref<Label> TXT_droneName, TXT_droneLevel, TXT_droneAtk, TXT_dronePieceUI;
    Ref<Label> TXT_droneNeedCoins, TXT_droneBuyNeedGems, TXT_droneUnlockMessage;
    Ref<Slider> slider_dronePiece;
    PerCraft<Ref<Label>> TXT_DronePieceIcon;

    Ref<Object> OBJ_UnlockEff;
    /// One more than there are grades, for the letters that follow the last.
    std::array<Color, finalGrade + 2> Color_AirplaneGrade;

    void Go_PlayerUpgrade();
    void Go_DronUpgrade();

    /// White for a grade outside the ladder, which only a damaged save can hold.
    Color gradeColor(int grade) const;
    CraftCard planeCard();
    CraftCard droneCard();
};

/// Prices go dark when they cannot be paid.
Color coinPriceColor(int price);
Color gemPriceColor(int price);
