#pragma once

#include "economy/craft_kind.h"
#include "engine/engine.h"

/// Children of OBJ_SpecialSupplyMenu. The drone list covers the plane list; child 0 of the gain is its label.
enum class ExchangeListPart { PlaneList = 1, DroneList, Gain };
/// Children of OBJ_SpecialSupplyChoice.
enum class ExchangePart { Steps = 1, Keys, Craft, Confirm, Title };
/// Children of its view of the craft.
enum class ExchangeCraftPart { Picture, Held, Gain };

/// Supply keys, and their exchange for pieces of a craft that the player chooses.
class KeyExchange : public virtual Component {
public:
    static constexpr int piecesPerStep = 3;

    int NUM_keyPlane = 0;
    int NUM_keyDrone = 0;
    /// The keys that one step costs.
    int baseKey = 10;

    /// Whether the open list is that of the planes.
    bool OK_SpecialSupplyPlane = false;
    /// The craft in the pop-up.
    int Num_GetSpecialSupply = 0;

    Ref<Object> OBJ_SupplyOpenPlane, OBJ_SupplyOpenDrone;
    /// The key counters. Child 0 of each is its badge.
    Ref<Label> TXT_SpecialSupplyPlane, TXT_SpecialSupplyDrone;
    Ref<Object> OBJ_SpecialSupplyMenu, OBJ_SpecialSupplyChoice, OBJ_IconBarSupply;
    /// The parent of each is its entry of the list.
    PerCraft<Ref<Label>> TXT_SpecialSupplyList, TXT_SpecialSupplyListDrone;

    /// Changes, saves and shows the count.
    void addSupplyKeys(CraftKind kind, int count);
    /// Shows the count, and offers the exchange if there are keys enough.
    void showKeyCounter(CraftKind kind);
    void hideKeyExchanges();

    void Go_ShopSupplySelect(bool plane);
    void Select_SpecialSupply(int Num_supply) { Go_SpecialSupplyChoice(Num_supply); }
    void Select_SpecialSupplyDrone(int Num_supply) { Go_SpecialSupplyChoice(Num_supply); }
    void Go_SpecialSupplyChoice(int Num_supply);
    void Set_SpecialSupplyChoice(bool Up) const;
    void Check_SpecialSupplyValue(float value);
    void Get_SpecialSupply() { start<&KeyExchange::Select_SpecialSupply2>(listedKind()); }

private:
    struct Keyring {
        int& keys;
        const char* savedAs;
        Label& counter;
        Object& exchangeButton;
        Color dim;
    };

    Keyring keyring(CraftKind kind);
    CraftKind listedKind() const { return OK_SpecialSupplyPlane ? CraftKind::Plane : CraftKind::Drone; }
    Slider& stepSlider() const { return OBJ_SpecialSupplyChoice->child(ExchangePart::Steps).get<Slider>(); }
    Label& listedCount(CraftKind kind, int craft) const;
    void showListedCount(CraftKind kind, int craft, int gained = 0) const;
    Routine Select_SpecialSupply2(CraftKind kind);
};
