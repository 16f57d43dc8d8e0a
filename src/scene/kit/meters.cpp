/*
 * Builds bars and number displays from panels, Labels and a Slider component. The Slider sits on
 * the outer object and is handed the fill image, so the value is set there without touching the
 * picture. Child order matters, since some functions here reach into a widget that another has
 * built.
 */
#include "scene/kit/meters.h"

#include "scene/kit/buttons.h"

namespace kit {
namespace {

constexpr Skin gaugeTrack{"ui/gauge", 28};
constexpr float gaugeRim = 7;

}  // namespace

Widget gauge(Object& parent, std::string name, Vec2 at, Vec2 size, Skin fill) {
    const Widget self = panel(parent, std::move(name), at, size, gaugeTrack);
    self->add<Slider>().setFillImage(panel(self, "Fill", {0, 0}, size - 2 * gaugeRim, fill).part<Image>());
    return self;
}

// The backing goes inside the fill, child 0, so a Label added later is still child 1 of the gauge.
Widget backFigures(Object& gauge, float width) {
    const Vec2 size{std::min(gauge.size.x - 56, width), gauge.size.y - 2 * gaugeRim - 8};
    panel(gauge.child(0), "Backing", {0, 0}, size, Plate).tint(colors::night.withAlpha(0.72F));
    return gauge;
}

Widget labelledGauge(Object& parent, std::string name, Vec2 at, Vec2 size, Skin fill) {
    const Widget self = gauge(parent, std::move(name), at, size, fill);
    backFigures(self);
    label(self, "Progress", {0, 0}, {size.x - 20, size.y + 16}, {std::max(size.y * 0.66F, 36.F)})
        .part<Label>()
        .outline = 5;
    return self;
}

Widget slider(Object& parent, std::string name, Vec2 at, float width) {
    const Widget self = group(parent, std::move(name), at, {width, 120});
    // The track is 14 wider than the group, so the fill inside its rim is exactly as wide as the
    // group.
    const Widget track = panel(self, "Track", {0, 0}, {width + 2 * gaugeRim, 52}, gaugeTrack);
    auto& value = self->add<Slider>();
    value.setFillImage(panel(track, "Fill", {0, 0}, track->size - 2 * gaugeRim, BlueFill).part<Image>());
    value.setKnob(image(self, "Knob", "ui/knob", {0, 0}, {104, 104}));
    self->add<engine::SliderGrip>();
    return self;
}

Widget amount(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size) {
    // In 260 x 80 the icon spans -130 to -50 and the text -40 to 130 around the given centre.
    const float iconRoom = size.y + 10;
    const Widget self = label(parent, std::move(name), {at.x + iconRoom / 2, at.y}, {size.x - iconRoom, size.y + 10},
                              {std::max(size.y * 0.76F, 36.F)});
    self.left().part<Label>().wrap = false;
    icon(self, picture, {-size.x / 2 - 5, 0}, size.y);
    return self;
}

Widget counter(Object& parent, std::string name, Picture picture, Vec2 at, float width) {
    const Widget self = panel(parent, std::move(name), at, {width, 92}, Pill);
    label(self, "Amount", {30, 0}, {width - 120, 80}, Body).part<Label>().wrap = false;
    icon(self, picture, {40 - width / 2, 0}, 104);
    return self;
}

Widget buyButton(Object& counter) {
    // Narrowing the number makes room: at width 340 it ends at 82 and the button begins at 84.
    const Widget number = Widget(counter).child(0).at({4, 0});
    number->size.x = counter.size.x - 184;
    return iconButton(counter, "Buy", "icons/plus", {counter.size.x / 2 - 42, -2}, {88, 96}, Confirm);
}

}  // namespace kit
