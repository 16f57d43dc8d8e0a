/*
 * Builds item tiles and the marks laid over them. The marks take their measure from the parent's
 * size at the moment they are made, so the parent must have its final size first. They start
 * hidden, apart from the plain selection frame, and are shown by their users.
 */
#include "scene/kit/tiles.h"

#include "scene/kit/flourishes.h"
#include "scene/kit/layout.h"

namespace kit {
namespace {

Widget veiledMark(Object& parent, std::string name, float darkness, Picture picture, float share) {
    const Widget self =
        panel(parent, std::move(name), {0, 0}, parent.size, Plate).tint(colors::night.withAlpha(darkness));
    // The icon follows the shorter side up to 170: on 200 x 260 a share of 0.44 gives 88, while on
    // 300 x 300 a share of 0.62 would give 186 and is capped.
    icon(self, picture, {0, 0}, std::min(std::min(parent.size.x, parent.size.y) * share, 170.F));
    return self.hide();
}

}  // namespace

Widget rewardTile(Object& parent, std::string name, Picture picture, Vec2 at, Vec2 size, Skin skin) {
    const Widget self = panel(parent, std::move(name), at, size, skin);
    // At 200 x 240 the line is 62.4, which leaves the icon the smaller of 164 and 157.6.
    const float line = std::clamp(size.y * 0.26F, 48.F, 90.F);
    label(self, "Amount", {0, (line - size.y) / 2 + 12}, {size.x - 24, line + 8}, {std::max(line * 0.8F, 36.F)});
    icon(self, picture, {0, line / 2 - 5}, std::min(size.x - 36, size.y - line - 20));
    return self;
}

Widget claimableMark(Object& parent) {
    const Widget self = selectionFrame(parent);
    // selectionFrame names its panel "Selected", so a new name is needed to tell the two apart.
    self->name = "Claimable";
    twinkles(self, {0, 0}, parent.size / 2.F, 5);
    return blink(self, 0.55F).hide();
}

Widget claimedMark(Object& parent) { return veiledMark(parent, "Claimed", 0.62F, "icons/tick", 0.62F); }

Widget lockedMark(Object& parent) { return veiledMark(parent, "Locked", 0.5F, "icons/lock", 0.44F); }

// The frame stands out by 11 on each side.
Widget selectionFrame(Object& parent) { return panel(parent, "Selected", {0, 0}, parent.size + 22.F, Selection); }

Widget tag(Object& parent, std::string name, Vec2 at, Vec2 size) {
    const Widget self = panel(parent, std::move(name), at, size, {"ui/tag", 24});
    label(self, "Caption", {0, 0}, {size.x - 20, size.y}, {std::max(size.y * 0.58F, 36.F)});
    return self;
}

Widget sticker(Object& parent, std::string name, Vec2 at, float side) {
    const Widget self = image(parent, std::move(name), "ui/burst", at, {side, side}).turned(12);
    label(self, "Caption", {0, 0}, Vec2{side * 0.74F}, {std::max(side * 0.28F, 36.F)});
    return self;
}

Widget stars(Object& parent, std::string name, Vec2 at, int count, float side) {
    const Widget self = group(parent, std::move(name), at);
    for (int i = 0; i < count; ++i) {
        const Widget empty = image(self, "Star", "icons/star_empty", {spread(i, count, side), 0}, {side, side});
        // Star i is shown as earned by showing child 0 of child i.
        image(empty, "Earned", "icons/star", {0, 0}, {side, side}).hide();
    }
    return self;
}

}  // namespace kit
