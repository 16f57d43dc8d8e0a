#pragma once

#include <span>

#include "engine/engine.h"

/// The eight planes' bombs. Each is a show of its own around one detonation that clears the screen and hurts all.
class BombSorties : public virtual Component {
public:
    /// The entry of Eff_playerBomb that follows the planes' sorties.
    static constexpr int sharedFlash = 8;

    /// A sortie's children are its parts, in the order that its sequence moves them.
    Refs<Object> Eff_playerBomb;

    /// Ends whatever bomb is under way and hides its effects.
    void stopBomb();

protected:
    void launchBomb(int plane) { restart<&BombSorties::sortieOf>(plane); }

private:
    /// One of the harmless explosions that dress a detonation.
    struct Blast {
        int kind;
        Vec3 at;
        int amplitude;
    };

    Routine sortieOf(int plane);
    Routine Bomb01(Object& sortie);
    Routine Bomb02(Object& sortie);
    Routine Bomb03(Object& sortie);
    Routine Bomb04(Object& sortie);
    Routine Bomb05(Object& sortie);
    Routine Bomb06(Object& sortie);
    Routine Bomb07(Object& sortie);
    Routine Bomb08(Object& sortie);
    Routine Bomb01_Bomb();
    void BombMoving_player4_2(Object& sortie);
    Routine BombExplosion_player4_2();

    static void detonate(float shake);
    static void setOff(const Blast& blast);
    static Routine setOffInTurn(std::span<const Blast> blasts, float interval);
};
