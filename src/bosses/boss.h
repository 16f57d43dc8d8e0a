#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/engine.h"

class Enemy;

/// What every boss has. It sits beside the boss's Enemy, which owns the hit points, and supplies the moves, the
/// effects and the slow-motion death that the fights are made of.
class Boss : public Component {
public:
    /// How long a dead boss stays in the level: time enough for any death sequence.
    static constexpr float wreckLifetime = 20;

    Ref<Slider> hpSlider;
    Template OBJ_DestroyEffect;
    std::array<Ref<Object>, 4> DestroyEffPos;

protected:
    using Slots = std::initializer_list<Ref<Object>>;

    /// The ways in which one boss's death differs from another's.
    struct Death {
        Ref<Object> firstBlast;
        Ref<Object> greatBlast;
        Vec3 greatBlastOffset{0, -1, -1};
        bool halts = true;
        bool rattles = true;
        int lastBuzz = 20;
        std::string_view achievement;
    };

    Enemy& enemy() const;
    float hitPoints() const { return hpSlider->value(); }
    /// Takes over the Enemy's bar, once the Enemy has scaled it.
    void takeHitPoints();
    /// A shielded enemy shows no bar.
    static void setShielded(Enemy& target, bool shielded);

    /// The pause between two passes of a watch.
    static Routine nextPass();
    Routine untilHitPoints(float atMost);

    static void switchOn(Slots slots);
    static void switchOff(Slots slots);
    /// These two skip parts that the player has already shot down.
    static void switchOffSurvivors(Slots parts);
    static void destroySurvivors(Slots parts);

    /// Stops a gun for good, also one that was switched on in this step and has yet to start.
    static void silence(Object& gun);

    void sway(float distance, float duration = 4);
    void bob(float depth, float duration);
    static void descend(Object& body, float depth, float duration);
    /// Turns a turret towards the plane for as long as there is one.
    static Routine track(Ref<Object> turret, float rate);

    static void shakeCamera(float strength, float duration = 1, int vibrato = 10);
    static void playExplosion();
    static void flashAt(const Object& anchor);
    /// The shake, bang and flash that mark a change of weapons.
    static void announcePhase(const Object& anchor);
    /// A buzz, a bang and an explosion that rides with the boss.
    void explodeAt(Vec3 position);
    void explodeOver(const Object& anchor);

    /// From the kill to the stage clear and the last explosion, 3.5 s of game time later.
    Routine deathSequence(Death death);
    /// Silences whatever still fires, in the first step of the death sequence.
    virtual void disarm() = 0;

private:
    Routine BossDestroyVibrator();
};
