/*
 * Makes the helpers that a boss calls in, and its flame breath. Flyers come from the bestiary and
 * are built under a moving carrier. fallingBomb places one directly, while escort wraps one in
 * disposable, so that each copy clears itself away.
 */
#include "scene/templates/bosses/support.h"

#include "scene/templates/bosses/dressing.h"
#include "scene/templates/enemies/bestiary.h"
#include "scene/templates/enemies/parts.h"
#include "world/enemies/simple_motion.h"

namespace bosses {
namespace {

void addFlyer(Object& self, std::string_view name, float drop) {
    // The result is used without a check, so the name must be one that the bestiary holds.
    const EnemyType& type = *std::ranges::find(bestiary(), name, &EnemyType::name);
    // A positive drop lowers the start and a negative one raises it: the bomb's -2 puts it two
    // units above its holder.
    Object& carrier = self.add("Carrier", {0, -drop, 0});
    carrier.add<Body>();
    auto& move = carrier.add<Move>();
    move.OK_rigid = true;
    move.Num_mSpeed = type.speed * 1.3F;

    Object& craft = carrier.add(std::string(name));
    type.build(craft);
    auto& enemy = craft.get<Enemy>();
    enemy.OK_weapon = true;
    enemy.NUM_dropCoin = 0;
}

}  // namespace

void fallingBomb(Object& self) { addFlyer(self, "bomb", -2); }

Template escort(std::string_view type, float drop) {
    // The template keeps only a view of the name, so that text must live as long as the template;
    // a string literal does.
    return disposable([type, drop](Object& self) { addFlyer(self, type, drop); });
}

Template disposable(Template what) {
    return [what = std::move(what)](Object& self) {
        self.name = "Support";
        // Bosses place their copies a unit nearer the camera, where a lane would be drawn beside what it warns of.
        what(self.add("Copy", {0, 0, 1}));
        // The delay runs from the moment of building, whether or not the content has finished by
        // then.
        self.destroy(10);
    };
}

Object& addFlameBreath(Object& mouth) {
    constexpr float reach = 8;
    Object& warning = mouth.add("Warning");
    auto& lane = warning.add<Sprite>("effects/warning_lane", order::Warning);
    lane.size = {1.3F, reach};
    // Half the reach downwards, so the lane starts at the mouth and ends at -8, the same reach
    // that the flame is given.
    lane.offset = {0, -reach / 2};
    lane.color = {1, 0.1F, 0, 0.5F};
    warning.add<Particles>(Emission{.picture = "bosses/glow",
                                    .count = 4,
                                    .loop = true,
                                    .life = 0.35F,
                                    .speed = 0,
                                    .size = 2.2F,
                                    .growth = 0.3F,
                                    .fadeIn = 0.4F},
                           order::Warning);
    mouth.add<FlameBreath>(warning, parts::flame(mouth, {}, reach).hide());
    return mouth;
}

}  // namespace bosses
