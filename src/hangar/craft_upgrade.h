#pragma once

#include "daily/mission_counters.h"
#include "hangar/craft_entry.h"

/// Buying, levelling and evolving, as they are for both kinds of craft. A shortage changes nothing and says so.
class CraftUpgrade : public Component {
protected:
    static void buy(CraftEntry& craft);
    static void levelUp(CraftEntry& craft, Mission countsTowards);
    /// Whether the craft did evolve.
    static bool evolve(CraftEntry& craft);
};

/// The actions of the hangar's plane tab.
class PlayerUpgrade final : public CraftUpgrade {
public:
    /// The plane that the evolution screen was opened for.
    int Num_CurrentPlane = 0;

    void BuyPlayer();
    void Upgrade_Player();
    bool Evolve_Player();
};

/// The actions of the hangar's drone tab.
class PlayerDroneUpgrade final : public CraftUpgrade {
public:
    void BuyDrone();
    void Upgrade_Drone();
    bool Evolve_Drone();
};
