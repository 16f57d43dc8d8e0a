/*
 * Paints the lobby's backdrop from back to front: a night colour, the dusk picture, blinking
 * stars, two shooting stars and three banks of cloud. All movement comes from endless tweens
 * started here, so nothing has to be updated or stored afterwards.
 */
#include "frontend/widgets/full_screen_size.h"
#include "scene/kit/kit.h"
#include "scene/screens/lobby/lobby_parts.h"

namespace scene::lobby {
namespace {

/// Two copies side by side slide by one width and start again.
void addCloudBank(Object& sky, Picture picture, float y, float period) {
    // The copies overlap by 2, and the bank travels exactly the distance between them. At a width
    // of 2000 the second copy stands at 1998 and the bank moves by -1998, so the restart cannot be
    // seen. The linear ease keeps the speed even across it.
    const Vec2 size = picture.size() * 2.F;
    const auto bank = kit::group(sky, "Clouds", {0, y});
    for (const float x : {0.F, size.x - 2}) kit::image(bank, "Bank", picture, {x, 0}, size);
    tween::localMoveX(bank, 2 - size.x, period).ease(Ease::Linear).loops(Tween::forever);
}

// The group carries the slant, so the streak only has to move along its own vertical axis. Its
// speed is 1500 a second whatever the period; a longer period makes the flight longer and the star
// rarer, not slower.
void addShootingStar(Object& sky, Vec2 from, float period) {
    const auto path = kit::group(sky, "ShootingStar", from).turned(-62);
    const auto streak = kit::image(path, "Streak", "lobby/streak", {0, 0}, {8, 320});
    // It crosses the screen early in its flight and spends the rest out of sight.
    tween::localMoveY(streak, -1500 * period, period).ease(Ease::Linear).delay(period / 3).loops(Tween::forever);
}

}  // namespace

void addSky(Object& parent) {
    const auto sky = kit::group(parent, "Sky", {0, 0}, kit::screenSize);
    sky->add<Image>(Picture{}, kit::colors::night);
    sky->add<FullScreenSize>().fit = sky;
    kit::image(sky, "Dusk", "lobby/sky", {0, 0}, kit::screenSize);

    constexpr std::array<Vec2, 9> stars{{{-600, 1020},
                                         {-330, 560},
                                         {480, 1060},
                                         {630, 720},
                                         {-560, 420},
                                         {-480, 180},
                                         {420, 300},
                                         {-180, 1050},
                                         {250, 590}}};
    // Size and rhythm come from the same number: the first star is about 31 wide and the ninth, at
    // 3.54, about 64. Since no two periods are equal, the stars do not blink in step.
    float period = 1.7F;
    for (const Vec2 at : stars) {
        kit::blink(kit::image(sky, "Star", "lobby/twinkle", at, Vec2{period * 18}), 0.1F, period);
        period += 0.23F;
    }
    addShootingStar(sky, {900, 1300}, 7);
    addShootingStar(sky, {950, 800}, 11);

    // The banks go from far to near, each lower and with a shorter period than the one before,
    // which gives the sky its depth.
    addCloudBank(sky, "lobby/clouds_far", -600, 150);
    addCloudBank(sky, "lobby/clouds_mid", -740, 75);
    addCloudBank(sky, "lobby/clouds_near", -1010, 36);
}

}  // namespace scene::lobby
