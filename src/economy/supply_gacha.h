#pragma once

#include "economy/craft_kind.h"
#include "engine/engine.h"

/// Children of OBJ_SelectPopup. The plane grid covers the drone grid.
enum class PickerPart { DroneGrid = 1, PlaneGrid };

/// The chance-up slots: four planes and four drones, chosen by the player, from which a paid five-draw draws.
class SupplyGacha final : public Component {
public:
    static constexpr int slotCount = 4;
    /// The child of a grid's entry that says a slot holds it already.
    static constexpr int takenMark = 1;
    template <class T>
    using Slots = std::array<T, slotCount>;

    Ref<Object> OBJ_SelectPopup;
    int current_Slot = 0;
    /// The parent of each is shown once its slot is filled.
    Slots<Ref<Image>> IMG_SlotFighter, IMG_SlotDrone;
    Slots<int> chanceUp_fighter{}, chanceUp_drone{};
    /// How many slots are filled.
    int selectedFighter = 0, selectedDrone = 0;

    void Go_SelectSupplyFighter(int slot) { openPicker(CraftKind::Plane, slot); }
    void Go_SelectSupplyDrone(int slot) { openPicker(CraftKind::Drone, slot); }
    void Select_ChanceUpFighter(int num) { pick(CraftKind::Plane, num); }
    void Select_ChanceUpDrone(int num) { pick(CraftKind::Drone, num); }
    void Close_SelectSupplyPopup();

    /// Opens the picker for the first empty slot. False when all are filled.
    bool askForEmptySlot(CraftKind kind);

private:
    void onStart() override;
    void openPicker(CraftKind kind, int slot);
    void pick(CraftKind kind, int craft);
    void fill(CraftKind kind, int slot, int craft);
    int& filledCount(CraftKind kind) { return kind == CraftKind::Plane ? selectedFighter : selectedDrone; }
};
