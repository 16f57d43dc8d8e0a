#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "scene/kit/theme.h"

namespace kit {

/// A handle on a UI object while a screen is being built. It stands in for the object as a parent, and converts to
/// whichever Ref a rule's field wants: the object, or the first such component on or below it.
class Widget {
public:
    Widget(Object& object) : object_(&object) {}

    operator Object&() const { return *object_; }
    Object& operator*() const { return *object_; }
    Object* operator->() const { return object_; }

    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Object>) {
            return Ref<T>(*object_);
        } else {
            return Ref<T>(part<T>());
        }
    }

    /// The first T on or below the object; throws if there is none.
    template <class T>
    T& part() const {
        T* found = object_->findBelow<T>();
        return found ? *found : object_->get<T>();
    }
    template <class Index>
    Widget child(Index index) const {
        return object_->child(index);
    }

    Widget show() const { return object_->show(); }
    Widget hide() const { return object_->hide(); }
    Widget at(Vec2 position) const;
    Widget turned(float degrees) const;
    /// The colour of the object's own picture or text.
    Widget tint(Color color) const;

    // These act on the first label on or below the object.
    Widget text(std::string words) const;
    Widget fontSize(float size) const;
    Widget left() const;
    Widget right() const;

    // These make the object a button if it is none yet.
    Widget onClick(std::function<void()> action) const;
    template <class Target, class Class>
    Widget onClick(Target& target, void (Class::*method)()) const {
        return onClick([&target, method] { (target.*method)(); });
    }
    Widget disabled() const;

private:
    Button& asButton() const;

    Object* object_;
};

/// An object that draws nothing.
Widget group(Object& parent, std::string name, Vec2 at = {0, 0}, Vec2 size = {0, 0});
/// A picture fitted into a rectangle.
Widget image(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size);
/// A picture fitted into a square, named "Icon".
Widget icon(Object& parent, Picture picture, Vec2 at, float side);
/// Outlined text that wraps and shrinks to fit its rectangle.
Widget label(Object& parent, std::string name, Vec2 at, Vec2 size, TextStyle style = Body);
/// A rectangle in a skin. No children.
Widget panel(Object& parent, std::string name, Vec2 at, Vec2 size, Skin skin = Panel);

}  // namespace kit
