/*
 * Keeps the choice for each chance-up slot in Prefs and mirrors it in the chance-up arrays and
 * slot pictures. onStart restores these from Prefs; later openPicker notes the slot being filled,
 * and pick stores the choice there and closes the popup. Whether a slot is filled is read from
 * Prefs, so the filled counts must change together with the saved values.
 */
#include "economy/supply_gacha.h"

#include "core/game_mnger.h"

namespace {

std::string slotKey(CraftKind kind, int slot) {
    return formatText("{}Slot{}", kind == CraftKind::Plane ? "fighter" : "drone", slot + 1);
}

// Slots are saved as craft + 1, so craft 0 is stored as 1 and 0 reads as empty. A number above
// craftCount also reads as empty, so it never becomes an index.
std::optional<int> craftInSlot(CraftKind kind, int slot) {
    const int saved = Prefs::GetInt(slotKey(kind, slot));
    return saved > 0 && saved <= craftCount ? std::optional(saved - 1) : std::nullopt;
}

bool inASlot(CraftKind kind, int craft) {
    for (int slot = 0; slot < SupplyGacha::slotCount; ++slot) {
        if (craftInSlot(kind, slot) == craft) return true;
    }
    return false;
}

}  // namespace

void SupplyGacha::onStart() {
    for (const CraftKind kind : craftKinds) {
        for (int slot = 0; slot < slotCount; ++slot) {
            if (const auto craft = craftInSlot(kind, slot)) {
                fill(kind, slot, *craft);
                ++filledCount(kind);
            }
        }
    }
}

bool SupplyGacha::askForEmptySlot(CraftKind kind) {
    if (filledCount(kind) >= slotCount) return false;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (craftInSlot(kind, slot)) continue;
        openPicker(kind, slot);
        return true;
    }
    return false;
}

void SupplyGacha::openPicker(CraftKind kind, int slot) {
    GM->OK_backLock = true;
    current_Slot = slot;
    const bool planes = kind == CraftKind::Plane;
    OBJ_SelectPopup->child(PickerPart::PlaneGrid).setActive(planes);
    const Object& grid = OBJ_SelectPopup->show().child(planes ? PickerPart::PlaneGrid : PickerPart::DroneGrid);
    for (int craft = 0; craft < craftCount; ++craft) grid.child(craft).child(takenMark).setActive(inASlot(kind, craft));
}

void SupplyGacha::pick(CraftKind kind, int craft) {
    // A craft already held by a slot of its kind, the current one included, is refused and the
    // popup stays open.
    if (inASlot(kind, craft)) return;
    // Must come before the save, after which the slot would already look filled. Replacing a craft
    // leaves the count as it is.
    if (!craftInSlot(kind, current_Slot)) ++filledCount(kind);
    fill(kind, current_Slot, craft);
    Prefs::SetInt(slotKey(kind, current_Slot), craft + 1);
    Close_SelectSupplyPopup();
}

void SupplyGacha::fill(CraftKind kind, int slot, int craft) {
    const bool planes = kind == CraftKind::Plane;
    (planes ? chanceUp_fighter : chanceUp_drone)[slot] = craft;
    Image& image = *(planes ? IMG_SlotFighter : IMG_SlotDrone)[slot];
    image.picture = piecePictures(kind)[craft];
    image.object().parent()->show();
}

void SupplyGacha::Close_SelectSupplyPopup() {
    GM->OK_backLock = false;
    OBJ_SelectPopup->hide();
}
