#pragma once

#include "engine/engine.h"

// Small components that show and hide the objects of a level.

/// Gives an enemy a milder weapon, or none, below a stage number.
class SetActiveEnemyWeapon final : public Component {
public:
    int NUM_level = 0;
    Ref<Object> OBJ_weapon;
    Ref<Object> OBJ_EasyWeapon;

private:
    void onStart() override;
};

/// Shows an object, or makes a child from a template, some time after its own object is shown.
class SetActiveObject final : public Component {
public:
    float time = 0;
    Ref<Object> Target_Obj;
    /// If any is set, it acts only on those difficulties: Easy, Normal, and Hard or above.
    bool Difficult1 = false, Difficult2 = false, Difficult3 = false;
    Template OBJ_Enemy;

private:
    void onEnable() override;
    void Obj_On();
};

/// Shows one of its objects after one of its delays, both picked at random.
class SetActiveObject_Random final : public Component {
public:
    std::vector<int> StartTime;
    Refs<Object> OBJ;

private:
    void onStart() override;
    void ObjectOn();
};

/// Hides its object some time after each showing.
class SetActiveFalseObject final : public Component {
public:
    explicit SetActiveFalseObject(float lifetime = 0) : time(lifetime) {}

    float time;

private:
    void onEnable() override;
    void Obj_Off() { object().hide(); }
};

/// Keeps a reused projectile from drawing a streak from where it last flew.
class SetActiveTrail final : public Component {
    void onDisable() override { get<Trail>().clear(); }
};
