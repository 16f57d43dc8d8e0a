/*
 * Builds buttons and switches as a pressable panel with its look laid on top. Each builder makes
 * the panel with its Button first and then adds the parts in a fixed order, because the header
 * promises their child indexes. Sizes and font heights are worked out once, at build time, from
 * the size given. Only price colours are followed afterwards, by Redraw components that read the
 * price Label each step.
 */
#include "scene/kit/buttons.h"

#include "scene/kit/flourishes.h"
#include "scene/kit/redraw.h"

namespace kit {
namespace {

/// A button's face sits above its lip, so what is on it is a little above the middle.
constexpr float faceLift = 7;

Widget pressable(Object& parent, std::string name, Vec2 at, Vec2 size, Skin skin) {
    const Widget self = panel(parent, std::move(name), at, size, skin);
    self->add<Button>();
    return self;
}

// The font size is kept within 40 to 110: 0.42 of a height of 150 gives 63, while a height of 80
// would give 33.6 and is raised to 40.
Widget buttonCaption(Object& button, Vec2 at, Vec2 size, float fontSize, const ButtonStyle& style) {
    const Widget self = label(button, "Caption", {at.x, at.y + faceLift}, size, {std::clamp(fontSize, 40.F, 110.F)});
    self.part<Label>().outlineColor = style.textOutline;
    return self;
}

// The plate moves right by a fifth of its height because the currency icon hangs over its left
// edge. The Label sits on the plate itself, so it lives as long as the Redraw that reads it.
void addPrice(Object& button, Picture currency, Vec2 at, Vec2 size, const ButtonStyle& style) {
    const Widget self = panel(button, "Price", {at.x + size.y * 0.2F, at.y}, size, Plate);
    auto& price = self->add<Label>("", std::max(size.y * 0.76F, 36.F));
    price.wrap = false;
    backPrice(self, price, style);
    icon(self, currency, {-size.x / 2 - size.y * 0.1F, 0}, size.y * 1.12F);
}

Widget cornerBadge(Object& parent, float side) {
    const Widget self = image(parent, "Badge", "ui/badge", parent.size / 2.F - 14.F, {side, side});
    return pulse(self, 0.12F).hide();
}

}  // namespace

Widget button(Object& parent, std::string name, Vec2 at, Vec2 size, ButtonStyle style) {
    const Widget self = pressable(parent, std::move(name), at, size, style.skin);
    buttonCaption(self, {0, 0}, size - Vec2{44, 28}, size.y * 0.42F, style);
    return self;
}

Widget button(Object& parent, std::string name, Vec2 at, Vec2 size, ButtonStyle style, Picture picture) {
    const Widget self = pressable(parent, std::move(name), at, size, style.skin);
    const float side = std::min(size.y * 0.62F, size.x * 0.28F);
    // For 440 x 150 the icon's side is 93: the icon spans -192 to -99 and the caption -93 to 194,
    // so they stay 6 apart.
    buttonCaption(self, {side / 2 + 4, 0}, size - Vec2{side + 60, 28}, size.y * 0.42F, style);
    icon(self, picture, {(side - size.x) / 2 + 28, faceLift}, side);
    return self;
}

Widget priceButton(Object& parent, std::string name, Vec2 at, Vec2 size, ButtonStyle style, Picture currency) {
    const Widget self = pressable(parent, std::move(name), at, size, style.skin);
    const Vec2 face = size - Vec2{48, 36};
    // A 600 x 150 button passes the limit of 480 and puts the price beside the caption; 440 x 150
    // stacks them. The caption is made first in both cases, which keeps it child 0.
    if (size.x > size.y * 3.2F) {
        buttonCaption(self, {-face.x * 0.2F, 0}, {face.x * 0.58F, face.y}, size.y * 0.42F, style);
        addPrice(self, currency, {face.x * 0.32F, faceLift}, {face.x * 0.29F, face.y * 0.62F}, style);
    } else {
        buttonCaption(self, {0, face.y * 0.22F}, {face.x, face.y * 0.5F}, size.y * 0.28F, style);
        addPrice(self, currency, {0, faceLift - face.y * 0.25F},
                 {std::min(face.x * 0.72F, face.y * 1.6F), face.y * 0.42F}, style);
    }

    return self;
}

Widget dimmable(Widget price) {
    Label& label = price.part<Label>();
    // The outline is copied once, so it must be set before this call. Any colour other than exact
    // white counts as dimmed.
    price->add<Redraw>(Redraw::EveryStep, [&label, outline = label.outline] {
        label.outline = label.color == Color::white ? outline : 0;
    });
    return price;
}

// The plate needs its Image before this call, and the Label must outlive the plate's Redraw, which
// holds both by reference. The Image's colour is rewritten each step, so another tint on it does
// not last.
void backPrice(Object& plate, const Label& price, const ButtonStyle& style) {
    plate.add<Redraw>(Redraw::EveryStep, [&price, &image = plate.get<Image>(), deep = style.textOutline] {
        image.color = price.color == Color::white ? deep.withAlpha(0.8F) : Color::hex(0xD4D2DC);
    });
}

Widget iconButton(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size, ButtonStyle style) {
    const Widget self = pressable(parent, std::move(name), at, size, style.skin);
    icon(self, picture, {0, faceLift}, std::min(size.x, size.y) * 0.62F);
    return self;
}

Widget closeButton(Object& parent, Vec2 at) {
    return iconButton(parent, "Close", "icons/close", at, {124, 128}, Danger);
}

Widget menuButton(Object& parent, std::string name, Picture picture, Vec2 at, float side) {
    const Widget self = pressable(parent, std::move(name), at, {side, side}, Round);
    icon(self, picture, {0, side * 0.04F}, side * 0.78F);
    label(self, "Caption", {0, -side * 0.53F}, {side + 70, 92}, {40});
    // At side 190 this moves the badge from 81 to 70.3 on each axis, nearer the middle.
    badge(self).at(Vec2{side * 0.37F});
    return self;
}

Widget tab(Object& parent, std::string name, Vec2 at, Vec2 size, bool chosen) {
    const Widget self = pressable(parent, std::move(name), at, size, TabOff);
    panel(self, "Highlight", {0, 0}, size, TabOn)->setActive(chosen);
    label(self, "Caption", {0, 0}, size - Vec2{40, 16}, {std::clamp(size.y * 0.46F, 40.F, 64.F)});
    return self;
}

Widget toggle(Object& parent, std::string name, Vec2 at) {
    const Widget self = pressable(parent, std::move(name), at, {200, 100}, Pill);
    image(self, "Off", "ui/knob", {-52, 0}, {96, 96}).tint(Color::hex(0x7F8AA8));
    // This covers the off look, grey knob included, so switching only means showing or hiding
    // child 1.
    const Widget on = panel(self, "On", {0, 0}, {200, 100}, {"ui/pill_on", Pill.slice}).hide();
    image(on, "Knob", "ui/knob", {52, 0}, {96, 96});
    return self;
}

Widget checkbox(Object& parent, std::string name, Vec2 at, float side) {
    const Widget self = pressable(parent, std::move(name), at, {side, side}, DarkTile);
    image(self, "Tick", "icons/tick", Vec2{side * 0.06F}, {side, side}).hide();
    return self;
}

Widget badge(Object& parent) { return cornerBadge(parent, 56); }

Widget countBadge(Object& parent) {
    const Widget self = cornerBadge(parent, 76);
    label(self, "Count", {0, 0}, {70, 60}, {38}).part<Label>().wrap = false;
    return self;
}

}  // namespace kit
