#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_target.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Slides a child along one axis within its object's rectangle, by drag and wheel. It coasts and clips. The content's
/// `size` says how far it reaches; content that is too short rests at the top or the left.
class ScrollView final : public PointerTarget {
public:
    explicit ScrollView(Object& content, Axis axis = Axis::Vertical) : content_(content), axis_(axis) {}

    bool coasts = true;
    Signal<> onBeginDrag;
    Signal<> onEndDrag;

    Object& content() const { return *content_; }
    Axis axis() const { return axis_; }
    bool dragging() const { return dragging_; }

    /// From 0 (the bottom, or the left) to 1. Setting it stops the coasting and works while hidden.
    float position() const;
    void setPosition(float position);
    /// Brings a descendant as near to the middle as it goes.
    void scrollTo(const Object& item);
    void scrollByWheel(float notches);

    void onPointerDown(const Touch& touch) override;
    void onPointerMove(const Touch& touch) override;
    void onPointerUp(const Touch& touch, bool clicked) override;
    bool takesDrag(Vec2 direction) const override;

private:
    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    int coordinate() const { return axis_ == Axis::Horizontal ? 0 : 1; }
    float slack() const;
    float shift() const;
    void setShift(float shift);

    Ref<Object> content_;
    Axis axis_;
    float velocity_ = 0;
    bool dragging_ = false;
    bool placed_ = false;
};

}  // namespace engine
