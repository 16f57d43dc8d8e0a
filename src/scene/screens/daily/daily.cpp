/*
 * Builds the daily screens in order, and offers them a label that is enlarged by scaling.
 */
#include "scene/features.h"
#include "scene/screens/daily/daily_screens.h"

namespace scene {

// With a style size of 70 and 14 points the factor is 5: size, font and outline shrink fivefold,
// then the scale restores them.
kit::Widget magnifiedLabel(Object& parent, std::string name, Vec2 at, Vec2 size, kit::TextStyle style, float points) {
    const float factor = style.size / points;
    const kit::Widget self = kit::label(parent, std::move(name), at, size / factor, style);
    auto& label = self.part<Label>();
    label.fontSize /= factor;
    label.minFontSize /= factor;
    label.outline /= factor;
    self->setLocalScale(factor);
    return self;
}

void buildDaily(const Layers& layers, GameMnger& gm) {
    // Comes first, since the advert box is placed on the mission menu.
    buildMissions(layers.screens, gm);
    buildAdvertBox(layers, gm);
    buildQuests(layers.screens, gm);
    buildStarMilestones(layers.screens, gm);
    buildAttendance(layers.popups, gm);
    buildCalendar(layers.popups, gm);
    buildPlayTime(layers.popups, gm);
    buildChristmas(layers, gm);
    buildNewYear(layers.popups, gm);
}

}  // namespace scene
