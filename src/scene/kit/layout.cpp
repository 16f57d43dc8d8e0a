#include "scene/kit/layout.h"

namespace kit {

Widget scroll(Object& parent, std::string name, Vec2 at, Vec2 size, Vec2 contentSize, Axis axis) {
    const Widget self = group(parent, std::move(name), at, size);
    const Vec2 overhang = (contentSize - size) / 2.F;
    const Vec2 start = axis == Axis::Vertical ? Vec2{0, -overhang.y} : Vec2{overhang.x, 0};
    self->add<ScrollView>(*group(self, "Content", start, contentSize), axis);
    return self;
}

}  // namespace kit
