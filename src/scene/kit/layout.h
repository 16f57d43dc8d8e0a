#pragma once

#include "scene/kit/widget.h"

namespace kit {

/// The place of one of `count` things that stand `pitch` apart, centred on 0. Negate it to go from the top down.
constexpr float spread(int index, int count, float pitch) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

/// Places for `count` things in rows, from the top left, the whole centred on `centre`.
struct Grid {
    int count;
    int columns;
    Vec2 pitch;
    Vec2 centre{0, 0};

    int rows() const { return (count + columns - 1) / columns; }
    Vec2 size() const { return pitch * Vec2(columns, rows()); }
    Vec2 operator[](int index) const {
        return centre + Vec2{spread(index % columns, columns, pitch.x), -spread(index / columns, rows(), pitch.y)};
    }
};

/// A ScrollView on the object itself. Child 0 is its content, of `contentSize`, on which the screen puts the items:
/// `kit::scroll(page, "List", at, size, grid.size())`, then `kit::panel(list.child(0), name, grid[i], ...)`.
Widget scroll(Object& parent, std::string name, Vec2 at, Vec2 size, Vec2 contentSize, Axis axis = Axis::Vertical);

/// A vertical scroll() whose shown rows stand `pitch` apart in the order of the content's children, however the rules
/// move and hide them.
Widget rowList(Object& parent, std::string name, Vec2 at, Vec2 size, float pitch);

}  // namespace kit
