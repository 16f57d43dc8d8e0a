/*
 * Adds motion and light to widgets in two ways: poses driven by an Animator, and particles
 * described by an Emission. The looping poses go through one helper, which hands each pose the
 * object and the share of the period that has passed. Each pose writes its own property (rotation,
 * local scale, offset, alpha or appearance scale), so different ones can share an object, while
 * two of one kind would overwrite each other.
 */
#include "scene/kit/flourishes.h"

#include <cmath>

namespace kit {
namespace {

Widget repeatPose(Object& object, std::string name, float period, std::function<void(Object&, float)> pose) {
    object.add<Animator>(Animation{std::move(name), period, std::move(pose), /*loop=*/true, /*unscaled=*/true});
    return object;
}

/// From 0 up to 1 and back.
float swell(float share) { return 0.5F - 0.5F * std::cos(2 * engine::pi * share); }

}  // namespace

Widget spin(Object& object, float period) {
    // The sign picks the direction and the absolute value the length: a period of 24 gives -90
    // degrees after a quarter of it, and -24 gives +90.
    const float turn = period < 0 ? 360.F : -360.F;
    return repeatPose(object, "Spin", std::abs(period),
                      [turn](Object& self, float t) { self.setLocalRotation(euler(0, 0, turn * t)); });
}

// The scale goes from 1 to 1 + amount at mid-period and back, so 0.06 peaks at 1.06 and the loop
// joins without a jump. It replaces any local scale set before.
Widget pulse(Object& object, float amount, float period) {
    return repeatPose(object, "Pulse", period,
                      [amount](Object& self, float t) { self.setLocalScale(1 + amount * swell(t)); });
}

// The height is the reach to each side: 12 means +12 at a quarter of the period and -12 at three
// quarters.
Widget bob(Object& object, float height, float period) {
    return repeatPose(object, "Bob", period, [height](Object& self, float t) {
        self.appearance.offset.y = height * std::sin(2 * engine::pi * t);
    });
}

Widget blink(Object& object, float dimmest, float period) {
    return repeatPose(object, "Blink", period,
                      [dimmest](Object& self, float t) { self.appearance.alpha = mix(1.F, dimmest, swell(t)); });
}

Widget popIn(Object& object, float delay) {
    constexpr float spring = 0.3F;
    const float duration = delay + spring;
    const auto pose = [=](Object& self, float t) {
        // The wait is part of the clip. With a delay of 0.2 it lasts 0.5: t = 0.4 gives 0, t = 0.7
        // gives 0.5 and t = 1 gives 1. OutBack overshoots the full size before it settles.
        self.appearance.scale = eased(Ease::OutBack, (t * duration - delay) / spring);
    };
    object.add<Animator>(Animation{.name = "PopIn", .duration = duration, .pose = pose, .unscaled = true});
    return object;
}

Widget glow(Object& parent, Vec2 at, float side, Color color) {
    const Widget self = image(parent, "Glow", "ui/glow", at, {side, side}).tint(color);
    self.part<Image>().blend = Blend::Additive;
    return self;
}

Widget rays(Object& parent, Vec2 at, float side, Color color) {
    return spin(image(parent, "Rays", "ui/rays", at, {side, side}).tint(color), 24);
}

Widget twinkles(Object& parent, Vec2 at, Vec2 area, int count) {
    const Widget self = group(parent, "Twinkles", at);
    self->add<Particles>(Emission{.picture = "ui/sparkle",
                                  .count = count,
                                  .loop = true,
                                  .life = {0.8F, 1.5F},
                                  .area = area,
                                  .angle = {-10, 10},
                                  .speed = {8, 30},
                                  .size = {34, 70},
                                  .growth = 0.4F,
                                  .from = Color::hex(0xFFF6C8),
                                  .fadeIn = 0.35F,
                                  .unscaled = true});
    return self;
}

// Three emitters on one hidden object start together when it is shown. Sizes and spark speeds
// follow the radius, while counts and lifetimes are fixed: radius 100 gives a flash of 160, a ring
// of 40 and sparks of 12 to 30.
Widget burst(Object& parent, std::string name, Vec2 at, float radius, Color color) {
    const Widget self = group(parent, std::move(name), at).hide();
    const Color faded = color.withAlpha(0);
    self->add<Particles>(Emission{.picture = "ui/glow",
                                  .count = 1,
                                  .life = 0.45F,
                                  .speed = 0,
                                  .size = radius * 1.6F,
                                  .growth = 1.6F,
                                  .to = faded,
                                  .unscaled = true});
    self->add<Particles>(Emission{.picture = "effects/shock",
                                  .count = 1,
                                  .life = 0.4F,
                                  .speed = 0,
                                  .size = radius * 0.4F,
                                  .growth = 5,
                                  .from = color.withAlpha(0.8F),
                                  .to = faded,
                                  .unscaled = true});
    self->add<Particles>(Emission{.picture = "ui/sparkle",
                                  .count = 26,
                                  .life = {0.5F, 1},
                                  .speed = {radius * 1.5F, radius * 4.5F},
                                  .drag = 4,
                                  .size = {radius * 0.12F, radius * 0.3F},
                                  .growth = 0.3F,
                                  .spin = {-180, 180},
                                  .from = mix(color, Color::white, 0.6F),
                                  .to = faded,
                                  .unscaled = true});
    return self;
}

}  // namespace kit
