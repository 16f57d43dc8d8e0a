/*
 * Keeps a bounded number in step with its fill image and knob. Changes of the value or of a bound
 * pass through setValue, which limits and stores the value, refreshes the view and only then
 * informs listeners. SliderGrip feeds touches into the same path.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

float Slider::share() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::setValue(float value) {
    // If the bounds cross, the minimum wins.
    value = std::max(min_, std::min(value, max_));
    if (wholeNumbers) value = std::round(value);
    const bool changed = std::exchange(value_, value) != value;
    // Needed even for an unchanged value, because a new bound alters the share.
    refreshView();
    if (changed) onChange.emit(value);
}

void Slider::setMinValue(float minimum) {
    min_ = minimum;
    setValue(value_);
}

void Slider::setMaxValue(float maximum) {
    max_ = maximum;
    setValue(value_);
}

void Slider::setFillImage(Image& image) {
    fill_ = image;
    refreshView();
}

void Slider::setKnob(Object& knob) {
    knob_ = knob;
    refreshView();
}

void Slider::refreshView() const {
    if (fill_) fill_->setFill(share());
    if (knob_) {
        const Vec3 place = knob_->localPosition();
        knob_->setLocalPosition({(share() - 0.5F) * object().size.x, place.y, place.z});
    }
}

void SliderGrip::onPointerMove(const Touch& touch) {
    auto& slider = get<Slider>();
    // On a width of 200, x = -50 gives 0.25. Beyond the ends the share leaves 0 to 1, and setValue
    // limits the result.
    const float share = screenToLocal(object(), touch.position).x / object().size.x + 0.5F;
    slider.setValue(mix(slider.minValue(), slider.maxValue(), share));
}

}  // namespace engine
