#pragma once

#include "scene/kit/widget.h"

namespace kit {

/// A hidden full-screen page on the starry backdrop. It blocks what lies under it. No children.
Widget screen(Object& parent, std::string name);
/// A hidden full-screen page that draws nothing and lets presses through. No children.
Widget page(Object& parent, std::string name);
/// A hidden veil that dims and blocks the whole screen, even while it is moved or punched. No children.
Widget cover(Object& parent, std::string name, float darkness = 0.78F);

/// A screen's heading, just under the currency bar unless `y` says otherwise. The Label is on the object itself.
Widget title(Object& parent, float y = 1010);
/// A section's heading between two rules. The Label is on the object itself.
Widget heading(Object& parent, std::string name, Vec2 at, float width);
/// A banner with folded ends. Child 0 is its Label.
Widget ribbon(Object& parent, std::string name, Vec2 at, float width, Skin skin = RedRibbon, float height = 210);
Widget divider(Object& parent, Vec2 at, float width);
/// A stripe across the screen that fades out at both ends.
Widget stripe(Object& parent, std::string name, Vec2 at, Vec2 size, Color color = colors::night.withAlpha(0.7F));

/// Darkens the screen from `top` down, behind its siblings, for text that stands on scenery.
Widget shade(Object& parent, float top);

/// A hidden cover with a framed window in its middle. Child 0 is the frame (its child 0 the title plate, its child 1
/// the close button), child 1 the title Label; what the screen adds follows from child 2.
class Popup : public Widget {
public:
    explicit Popup(Widget root) : Widget(root) {}

    Widget frame() const { return child(0); }
    Widget title() const { return child(1); }
    /// Shows the close button, named "Close", and binds it.
    Popup onClose(std::function<void()> action) const;
    template <class Target, class Class>
    Popup onClose(Target& target, void (Class::*method)()) const {
        return onClose([&target, method] { (target.*method)(); });
    }
};

/// The title plate covers the frame's top 70 units.
Popup popup(Object& parent, std::string name, Vec2 size);

}  // namespace kit
