/*
 * Computes easing curves from one set of "in" shapes. eased splits the enum value into a family
 * and a side, and gets the "out" and "in-out" curves by mirroring easeIn, so a new family needs
 * only one formula there.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

/// Ease lists each family as in, out and in-out, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

// Four parabolas that meet at height 1; `floor` is the lowest point of each. The last ends at
// 0.125 squared plus 0.984375, which is 1.
float bounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625F * std::pow(t - middle / 2.75F, 2.F) + floor; };
    if (t < 1 / 2.75F) return arc(0, 0);
    if (t < 2 / 2.75F) return arc(1.5F, 0.75F);
    return t < 2.5F / 2.75F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

float easeIn(Family family, Side side, float t) {
    // In-out halves the curve's height, so it needs the larger number to dip by the same tenth
    // below 0.
    const float overshoot = side == Side::InOut ? 2.5949095F : 1.70158F;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return std::exp2(10 * t - 10) * std::cos((1 - t) * 2 * pi / 0.3F);
        case Family::Bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

}  // namespace

float eased(Ease ease, float t) {
    // The ends skip the formulas, as some miss them: Expo gives 2^-10 at 0, not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return clamp01(t);
    // InOutQuad is 6, so index 5: family 5 / 3 = 1, Quad, and side 5 % 3 = 2, InOut.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In) return easeIn(family, side, t);
    if (side == Side::Out) return 1 - easeIn(family, side, 1 - t);
    return t < 0.5F ? easeIn(family, side, 2 * t) / 2 : 1 - easeIn(family, side, 2 - 2 * t) / 2;
}

}  // namespace engine
