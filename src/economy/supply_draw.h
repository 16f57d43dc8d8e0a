#pragma once

#include "core/pending_credits.h"
#include "economy/craft_kind.h"
#include "engine/engine.h"

/// Children of OBJ_SupplyResultMenu.
enum class SupplyResultPart { RevealLayer = 1, Close };
/// Children of OBJ_SupplyResultKey.
enum class KeyLinePart { PlaneKey, DroneKey, Amount };
/// Positions in OBJ_SupplyMenu.
struct SupplyMenuPart {
    enum { PlaneSection, DroneSection, PlaneBox, DroneBox, Count };
};

/// The supply boxes: draws of pieces, one or five at a time, and the panel on which they are revealed.
class SupplyDraw : public virtual Component {
public:
    static constexpr int gemsPerUnit = 12;
    static constexpr int piecesPerUnit = 10;
    static constexpr int slotCount = 5;
    static constexpr int singleSlot = 3;
    /// The position in OBJ_SupplyResultIcon of the single draw's frame.
    static constexpr int singleFrame = slotCount;
    /// The child of a card that flashes when the card is shown.
    static constexpr int cardHighlight = 1;

    bool OK_supplyFree = false;
    bool OK_supplyShuffleSkip = false;
    PerCraft<int> AirplaneRewardPieceNum{}, DroneResultPieceNum{};

    Ref<Object> OBJ_SupplyResultMenu, OBJ_SupplyResultKey;
    std::array<Ref<Object>, slotCount + 1> OBJ_SupplyResultIcon;
    std::array<Ref<Object>, slotCount> OBJ_SupplyResultPiece;
    std::array<Ref<Image>, slotCount> IMG_SupplyResultPiece;
    /// The parent of each is its card's outline.
    std::array<Ref<Label>, slotCount> TXT_ResultAirplanePiece;
    /// The opening of the single draw's box, and of the five-draw's.
    Ref<Object> OBJ_siverBoxOpenImg, OBJ_boxOpenImg;
    Ref<Object> OBJ_supplyShuffleSkipBtn, IMG_supplyShuffleSkip;

    std::array<Ref<Object>, SupplyMenuPart::Count> OBJ_SupplyMenu;
    Ref<Label> TXT_supplyBtnGem, TXT_supplyBtnGem5, TXT_supplyBtnDroneGem, TXT_supplyBtnDroneGem5;

    // Paid draws. A five-draw of any group but 0 draws from the chance-up slots; a single draw never does.
    void Go_SupplyShuffle1(int /*supplyGroup*/) { buyDraw({CraftKind::Plane, 1}); }
    void Go_SupplyShuffle5(int supplyGroup) { buyDraw({CraftKind::Plane, slotCount, supplyGroup}); }
    void Go_SupplyShuffleDrone1(int /*supplyGroup*/) { buyDraw({CraftKind::Drone, 1}); }
    void Go_SupplyShuffleDrone5(int supplyGroup) { buyDraw({CraftKind::Drone, slotCount, supplyGroup}); }

    // Free draws earn no keys.
    void Go_SupplyShuffle1_Free() { startDraw({CraftKind::Plane, 1}, true); }
    void Go_SupplyShuffle5_Free() { startDraw({CraftKind::Plane, slotCount}, true); }
    void Go_SupplyShuffleDrone1_Free() { startDraw({CraftKind::Drone, 1}, true); }
    void Go_SupplyShuffleDrone5_Free() { startDraw({CraftKind::Drone, slotCount}, true); }

    /// These draw and credit one unit, and put it on a slot's card.
    void StartShufflePiece(int playerNum, int supplyGroup);
    void StartShufflePieceDrone(int droneNum, int supplyGroup);

    void SupplyNeedGemCheck() const;
    void SupplyPieceCheck();
    void Skip_SupplyShuffle();

private:
    struct Draw {
        CraftKind kind;
        int units;
        int group = 0;

        bool single() const { return units == 1; }
        bool planes() const { return kind == CraftKind::Plane; }
        int slot(int unit) const { return single() ? singleSlot : unit; }
    };

    void buyDraw(Draw draw);
    void startDraw(Draw draw, bool free);
    Routine SupplyShuffle(Draw draw);
    void openResultPanel(Draw draw);
    void setSkipping(bool skipping);
    void fillSlot(int slot, CraftKind kind, int craft, int& perUnit);
    void awardKeys(Draw draw) const;
    void countDraw(Draw draw) const;
};
