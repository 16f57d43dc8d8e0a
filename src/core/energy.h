#pragma once

#include "engine/engine.h"

/// The children of OBJ_EnergyShop. Child 0 of the gem offer is its price; child 0 of the advert button its picture.
enum class EnergyShopPart { Frame, GemOffer, AdvertButton, Title, AdvertsLeft, PlentyCover };

/// The limit of the recharge by the rank of the fourth ability. Rewards and purchases may go above it.
constexpr int energyCap(int abilityRank) { return abilityRank >= 7 ? 120 : abilityRank >= 3 ? 110 : 100; }

/// The price of playing: the energy meter, its count-up and the shop that refills it.
class Energy : public virtual Component {
public:
    static constexpr int startingEnergy = 100;
    /// From here on the shop sells no more.
    static constexpr int plentyOfEnergy = 300;
    static constexpr int energyGemPrice = 50;
    static constexpr int energyForGems = 100;
    static constexpr int energyForAdvert = 40;
    static constexpr int energyAdvertsADay = 5;

    int NUM_energy = 0;
    int NUM_energyMax = 100;
    /// What the chosen stage or mode costs.
    int NUM_needEnergy = 0;

    Ref<Label> TXT_energy;
    Ref<Label> TXT_energyTime;
    Ref<Object> OBJ_EnergyFreeIcon;
    Ref<Object> OBJ_EnergyShop;

    void loadEnergy();
    /// Changes the meter at once, and saves and shows it.
    void addEnergy(int amount);
    void showEnergy() { showEnergy(NUM_energy); }

    void Go_EnergyShop();
    void Close_EnergyShop();
    void Buy_EnergyGem();
    /// The reward for a watched advert.
    void Buy_EnergyAD();

    void Start_EnergyCounting(int AddEnergy) { start<&Energy::Energy_Counting>(AddEnergy); }
    /// Keeps the stage card's cost dark until the player can pay it.
    Routine EnergyCheck_MapSelect();

private:
    Routine Energy_Counting(int AddEnergy);
    void showEnergy(int amount) { TXT_energy->format("{0}/{1}", amount, NUM_energyMax); }
};
