#pragma once

#include "engine/base/signal.h"
#include "engine/draw/image.h"
#include "engine/ui/pointer_target.h"

namespace engine {

/// A number within bounds, shown by an image's fill and a knob. It works while hidden and with neither, as a store.
class Slider final : public Component {
public:
    explicit Slider(float maximum = 1, float initial = 0) : max_(maximum), value_(initial) {}

    bool wholeNumbers = false;
    Signal<float> onChange;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// From 0 at the minimum to 1 at the maximum.
    float share() const;

    void setValue(float value);
    void setMinValue(float minimum);
    void setMaxValue(float maximum);

    void setFillImage(Image& image);
    Image* fillImage() const { return fill_; }
    /// A child that travels along the object's width.
    void setKnob(Object& knob);

private:
    void refreshView() const;

    float min_ = 0;
    float max_;
    float value_;
    Ref<Image> fill_;
    Ref<Object> knob_;
};

/// Lets the player set the Slider of the same object by pressing and dragging along its width.
class SliderGrip final : public PointerTarget {
public:
    void onPointerDown(const Touch& touch) override { onPointerMove(touch); }
    void onPointerMove(const Touch& touch) override;
    bool takesDrag(Vec2 /*direction*/) const override { return true; }
};

}  // namespace engine
