/*
 * Pays a prize by choosing the game manager's call for its kind, so that callers can pay straight
 * from a table.
 */
#include "daily/prize.h"

#include "core/game_mnger.h"

void givePrize(Prize prize) {
    const int amount = prize.amount;
    switch (prize.kind) {
        case Prize::Coins: return GM->Get_CoinPopup(amount);
        case Prize::Gems: return GM->Get_GemPopup(amount);
        case Prize::Energy: return GM->Get_EnergyPopup(amount);
        case Prize::Medals: return GM->Get_MedalPopup(amount);
        case Prize::Stones: return GM->Get_StonePopup(amount);
        case Prize::PlaneKeys: return GM->Get_KeyPlane(amount);
        case Prize::DroneKeys: return GM->Get_KeyDrone(amount);
        case Prize::PremiumDays: return GM->Get_PremiumPopup(amount);
        // Draws come in two sizes: 1 takes the first call, and another amount, such as 5, takes
        // the second.
        case Prize::PlaneDraws: return amount == 1 ? GM->Go_SupplyShuffle1_Free() : GM->Go_SupplyShuffle5_Free();
        case Prize::DroneDraws:
            return amount == 1 ? GM->Go_SupplyShuffleDrone1_Free() : GM->Go_SupplyShuffleDrone5_Free();
        // Nothing happens for craft, so a caller with such a prize must grant it itself.
        case Prize::Plane:
        case Prize::Drone:
        case Prize::Nothing: return;
    }
}
