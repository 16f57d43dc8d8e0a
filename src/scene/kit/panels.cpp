/*
 * Builds the large pieces of a screen: full-screen layers, headings, banners and popup windows.
 * Pages, covers and popups start hidden and are shown by their users. The blocking ones carry a
 * Blocker, which keeps presses from what lies under them. A popup is a cover with a framed window,
 * and its parts are later reached by child index, so their order of creation is fixed.
 */
#include "scene/kit/panels.h"

#include "scene/kit/buttons.h"

namespace kit {

Widget screen(Object& parent, std::string name) {
    const Widget self = page(parent, std::move(name));
    self->add<Image>("ui/backdrop").stretch = true;
    self->add<Blocker>();
    return self;
}

Widget page(Object& parent, std::string name) { return group(parent, std::move(name), {0, 0}, screenSize).hide(); }

Widget cover(Object& parent, std::string name, float darkness) {
    const Widget self = group(parent, std::move(name), {0, 0}, screenSize * 1.6F).hide();
    self->add<Image>(Picture{}, colors::night.withAlpha(darkness));
    self->add<Blocker>();
    return self;
}

Widget title(Object& parent, float y) {
    const Widget self = label(parent, "Title", {0, y}, {1100, 140}, Title);
    divider(self, {0, -78}, 1100);
    return self;
}

Widget heading(Object& parent, std::string name, Vec2 at, float width) {
    const Widget self = label(parent, std::move(name), at, {width * 0.54F, 80}, {54, colors::sky});
    // At width 1000 the text spans -270 to 270 and the rules run from 280 to 500 on each side.
    for (const float side : {-1.F, 1.F}) divider(self, {side * width * 0.39F, 0}, width * 0.22F);
    return self;
}

Widget ribbon(Object& parent, std::string name, Vec2 at, float width, Skin skin, float height) {
    const Widget self = panel(parent, std::move(name), at, {width, height}, skin);
    label(self, "Caption", {0, height * 0.085F}, {width - 190, height * 0.58F}, {height * 0.43F});
    return self;
}

Widget divider(Object& parent, Vec2 at, float width) {
    const Widget self = image(parent, "Divider", "ui/divider", at, {width, 6});
    self.part<Image>().stretch = true;
    return self;
}

Widget stripe(Object& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    const Widget self = image(parent, std::move(name), "ui/strip", at, size).tint(color);
    self.part<Image>().stretch = true;
    return self;
}

Widget shade(Object& parent, float top) {
    // The height reaches from the given line to the screen's bottom: a top of 0 gives 1280,
    // centred at -640.
    const float height = top + screenSize.y / 2;
    const Widget self = image(parent, "Shade", "ui/shade", {0, 0}, {screenSize.x, height});
    self->setLocalPosition({0, top - height / 2, 2});
    self.part<Image>().stretch = true;
    return self;
}

Popup Popup::onClose(std::function<void()> action) const {
    // Child 1 is the close button, which popup() leaves hidden until this is called.
    frame().child(1).show().onClick(std::move(action));
    return *this;
}

Popup popup(Object& parent, std::string name, Vec2 size) {
    const Widget self = cover(parent, std::move(name));
    const Widget frame = panel(self, "Frame", {0, 0}, size, Frame);
    const Vec2 top{0, size.y / 2 - 6};
    const float plateWidth = std::min(size.x - 240, 940.F);
    // The plate must be made before the close button, because onClose looks for that button as
    // child 1.
    panel(frame, "TitlePlate", top, {plateWidth, 140}, {"ui/title", 69});
    closeButton(frame, size / 2.F - 40.F).hide();
    label(self, "Title", top, {plateWidth - 170, 108}, Heading);
    return Popup(self);
}

}  // namespace kit
