#pragma once

#include "engine/engine.h"

// Components that only change how a boss looks.
namespace bosses {

/// Grows out of the hull whenever it is shown.
class Deploy final : public Component {
    void onEnable() override;
};

/// When the part dies, its picture tumbles to the ground and the place where it sat smoulders.
class BreakAway final : public Component {
public:
    BreakAway(Object& boss, Sprite& picture) : boss_(boss), picture_(picture) {}

private:
    void onLateUpdate() override;

    Ref<Object> boss_;
    Ref<Sprite> picture_;
};

/// When the boss dies, its paint chars and fires break out at the given places.
class BurnsOut final : public Component {
public:
    explicit BurnsOut(Refs<Object> seats) : seats_(std::move(seats)) {}

private:
    void onLateUpdate() override;

    Refs<Object> seats_;
};

/// Slides the two doors of a hatch apart when its own object, the core, is shown.
class OpensHatch final : public Component {
public:
    OpensHatch(Object& left, Object& right) : doors_{left, right} {}

private:
    void onEnable() override;

    std::array<Ref<Object>, 2> doors_;
};

/// Keeps its object at the top of the screen, wherever its parent goes.
class AtTopOfScreen final : public Component {
    void onLateUpdate() override;
};

/// Gives the object's sprite the tint of another.
class SameTint final : public Component {
public:
    explicit SameTint(Sprite& model) : model_(model) {}

private:
    void onLateUpdate() override { get<Sprite>().color = model_->color; }

    Ref<Sprite> model_;
};

/// Whenever it is shown: two seconds of warning, then four of flame.
class FlameBreath final : public Component {
public:
    FlameBreath(Object& warning, Object& flame) : warning_(warning), flame_(flame) {}

private:
    void onEnable() override { start<&FlameBreath::breathe>(); }
    Routine breathe();

    Ref<Object> warning_;
    Ref<Object> flame_;
};

/// Smoke and flames that trail up the screen.
void addFire(Object& self, float size);

}  // namespace bosses
