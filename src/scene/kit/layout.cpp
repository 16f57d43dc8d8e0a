/*
 * Places content inside scroll views: one builder starts the content at its beginning, and the
 * other keeps restacking the rows as their number changes.
 */
#include "scene/kit/layout.h"

#include <utility>

#include "scene/kit/redraw.h"

namespace kit {

Widget scroll(Object& parent, std::string name, Vec2 at, Vec2 size, Vec2 contentSize, Axis axis) {
    const Widget self = group(parent, std::move(name), at, size);
    // Content 1000 high in a view of 600 overhangs by 200, so starting at -200 brings its top to
    // the view's top.
    const Vec2 overhang = (contentSize - size) / 2.F;
    const Vec2 start = axis == Axis::Vertical ? Vec2{0, -overhang.y} : Vec2{overhang.x, 0};
    self->add<ScrollView>(*group(self, "Content", start, contentSize), axis);
    return self;
}

Widget rowList(Object& parent, std::string name, Vec2 at, Vec2 size, float pitch) {
    const Widget self = scroll(parent, std::move(name), at, size, size);
    Object& content = self.child(0);
    content.add<Redraw>(Redraw::EveryStep, [&content, &view = self.part<ScrollView>(), pitch] {
        const auto rows = engine::childrenInDrawingOrder(content);
        const int count = static_cast<int>(rows.size());
        const float position = view.position();
        const float height = pitch * static_cast<float>(count);
        // The scroll position is read before the height changes and put back after it, so a
        // changed row count keeps the player's place.
        if (std::exchange(content.size.y, height) != height) view.setPosition(position);
        for (int row = 0; row < count; ++row) rows[row]->setLocalPosition({0, -spread(row, count, pitch), 0});
    });
    return self;
}

}  // namespace kit
