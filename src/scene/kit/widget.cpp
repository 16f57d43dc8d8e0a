/*
 * Creates the basic UI objects as children of a parent and gives their handle its chainable
 * setters. Each factory starts from `group`, which makes the bare child, and adds a component on
 * top. The setters change the object at once and return the same handle, so a chain edits one
 * object throughout.
 */
#include "scene/kit/widget.h"

namespace kit {
namespace {

constexpr float smallestText = 36;

// The outline is 8.5% of the font size, held between 4 and 10: size 36 gives 4, 100 gives 8.5 and
// 120 gives 10.
float outlineFor(float fontSize) { return std::clamp(fontSize * 0.085F, 4.F, 10.F); }

}  // namespace

Widget Widget::at(Vec2 position) const {
    // Only x and y change; the depth that the object already had is kept.
    object_->setLocalPosition({position, object_->localPosition().z});
    return *this;
}

Widget Widget::turned(float degrees) const {
    object_->setLocalRotation(euler(0, 0, degrees));
    return *this;
}

Widget Widget::tint(Color color) const {
    for (Graphic* graphic : object_->graphics()) graphic->color = color;
    return *this;
}

Widget Widget::text(std::string words) const {
    part<Label>().setText(std::move(words));
    return *this;
}

Widget Widget::fontSize(float size) const {
    Label& words = part<Label>();
    words.fontSize = size;
    // The floor for shrinking must not exceed the size itself, so a label of size 30 gets 30, not
    // 36.
    words.minFontSize = std::min(size, smallestText);
    words.outline = outlineFor(size);
    return *this;
}

Widget Widget::left() const {
    part<Label>().align = Align::Left;
    return *this;
}

Widget Widget::right() const {
    part<Label>().align = Align::Right;
    return *this;
}

Widget Widget::onClick(std::function<void()> action) const {
    asButton().onClick(std::move(action));
    return *this;
}

Widget Widget::disabled() const {
    asButton().setInteractable(false);
    return *this;
}

Button& Widget::asButton() const {
    auto* existing = object_->find<Button>();
    // An existing button is reused, so `onClick` and `disabled` act on the same one in either
    // order.
    return existing ? *existing : object_->add<Button>();
}

Widget group(Object& parent, std::string name, Vec2 at, Vec2 size) { return parent.add(std::move(name), at, size); }

Widget image(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size) {
    const Widget self = group(parent, std::move(name), at, size);
    self->add<Image>(picture);
    return self;
}

Widget icon(Object& parent, Picture picture, Vec2 at, float side) {
    return image(parent, "Icon", picture, at, {side, side});
}

Widget label(Object& parent, std::string name, Vec2 at, Vec2 size, TextStyle style) {
    const Widget self = group(parent, std::move(name), at, size);
    self->add<Label>().outlineColor = colors::ink;
    return self.fontSize(style.size).tint(style.color);
}

Widget panel(Object& parent, std::string name, Vec2 at, Vec2 size, Skin skin) {
    const Widget self = image(parent, std::move(name), skin.picture, at, size);
    self.part<Image>().slice = skin.slice;
    return self;
}

}  // namespace kit
