#pragma once

/// Something that the game hands out. The tables of prizes serve both the rules and the screens that show them.
struct Prize {
    enum Kind {
        Nothing,
        Coins,
        Gems,
        Energy,
        Medals,
        Stones,
        PlaneKeys,
        DroneKeys,
        PremiumDays,
        PlaneDraws,
        DroneDraws,
        Plane,
        Drone
    };

    Kind kind = Nothing;
    /// How many; for a plane or a drone, which one.
    int amount = 0;
};

/// Credits a prize and shows it in the reward pop-up or the supply draw. Craft are for their giver to hand over.
void givePrize(Prize prize);
