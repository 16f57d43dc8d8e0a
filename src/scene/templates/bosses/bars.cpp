/*
 * Assembles boss hit-point bars from plain coloured images stacked by drawing order. The ordinary
 * bar has three backing plates, a fill driven by its slider, and a strip of gloss on top. The raid
 * version keeps that frame but swaps the single fill for three sliders and a count, so it needs a
 * boss whose own bar is already in place.
 */
#include "scene/templates/bosses/bars.h"

#include "bosses/modes/enemy_boss_raid_01.h"
#include "scene/templates/bosses/dressing.h"
#include "world/enemies/enemy.h"
#include "world/layers.h"

namespace bosses {
namespace {

constexpr Vec2 barSize{600, 26};
constexpr Color barRed = Color::hex(0xf2432e);

Image& addBarLayer(Object& bar, Vec2 size, Color colour, int level, float y = 0) {
    auto& image = bar.add("Layer", {0, y}, size).add<Image>(Picture{}, colour);
    // Levels 0 to 2 are the plates, 3 to 6 the fills and 7 the gloss.
    image.order = order::HpBar + level;
    return image;
}

}  // namespace

Slider& addScreenBar(Object& boss) {
    Object& bar = boss.add("BossBar").hide();
    bar.add<AtTopOfScreen>();
    addBarLayer(bar, barSize + 20.F, Color::hex(0x150d1c), 0);
    addBarLayer(bar, barSize + 12.F, Color::hex(0xd99a2b), 1);
    addBarLayer(bar, barSize + 6.F, Color::hex(0x241420), 2);
    addBarLayer(bar, {barSize.x, 8}, Color::white.withAlpha(0.22F), 7, 7 / engine::pixelsPerUnit);
    auto& slider = bar.add<Slider>(1.F, 1.F);
    slider.setFillImage(addBarLayer(bar, barSize, barRed, 3));
    return slider;
}

void addPhaseBars(EnemyBossRaid_01& boss) {
    Slider& own = *boss.get<Enemy>().hpSlider;
    own.fillImage()->setEnabled(false);
    Object& bar = own.object().show();

    constexpr std::array colours{Color::hex(0xffd23c), Color::hex(0xff8a1e), barRed};
    for (int i = 0; i < 3; ++i) {
        // The first bar lies on top at level 6 and the red one lowest at level 4, so as an upper
        // bar shrinks it uncovers the next.
        Image& fill = addBarLayer(bar, barSize, colours[i], 6 - i);
        boss.BossHpSlider[i] = fill.object().add<Slider>(1.F, 1.F);
        boss.BossHpSlider[i]->setFillImage(fill);
    }

    auto& count = bar.add("Count", {(barSize.x / 2 + 66) / engine::pixelsPerUnit, 0}, {100, 70}).add<Label>("", 56.F);
    count.outline = 5;
    count.order = order::HpBar;
    boss.TXT_BossHpPhase = count;
}

}  // namespace bosses
