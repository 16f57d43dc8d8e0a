/*
 * Builds the shared pieces of an enemy: the body with its collider and picture, the hidden health
 * bar, the exhaust flame and endless turning. body() calls hull() before hpBar(), which makes the
 * picture the first child; equipment that turns the picture relies on that position.
 */
#include "scene/templates/enemies/parts.h"

#include "world/enemies/simple_motion.h"

namespace {

/// Holds its object level above its parent, however the parent turns.
class LevelAbove final : public Component {
public:
    explicit LevelAbove(float lift) : lift_(lift) {}

private:
    // Runs in the late update, so that turns made earlier in the frame are undone before drawing.
    // The lift is added along the world's y axis: an owner at (2, 3) with a lift of 1 has its bar
    // at (2, 4), even upside down.
    void onLateUpdate() override {
        object().setRotation({1, 0, 0, 0});
        object().setPosition(object().parent()->position() + Vec3{0, lift_, 0});
    }

    float lift_;
};

}  // namespace

namespace parts {

Enemy& body(Object& self, const Hull& build) {
    self.tag = tags::Enemy;
    self.setLayer(layers::Enemy);
    auto& enemy = self.add<Enemy>();
    enemy.RD = hull(self, build);
    const Vec2 extent = build.art.size() / engine::pixelsPerUnit;
    // The bar is 60% of the picture's width within limits: 2 units give 1.2, 1 unit gives 0.7 and
    // 8 units give 4. It sits 0.15 above the top edge.
    enemy.hpSlider = hpBar(self, std::clamp(extent.x * 0.6F, 0.7F, 4.F), extent.y / 2 + 0.15F);
    enemy.NUM_enemyHp = build.hp;
    enemy.NUM_ExplosionType = build.explosion;
    enemy.NUM_dropCoin = build.coins;
    return enemy;
}

Sprite& hull(Object& self, const Hull& build) {
    if (build.size.y > 0) {
        self.add<Collider>(build.size);
    } else {
        self.add<Collider>(build.size.x / 2);
    }
    auto& sprite = self.add("Hull").add<Sprite>(build.art, build.order);
    sprite.shadow = Vec2{0.35F, -0.55F} * build.altitude;
    return sprite;
}

Slider& hpBar(Object& owner, float width, float lift) {
    const Vec2 size{width * engine::pixelsPerUnit, 10};
    // The back plate is 6 pixels larger each way, which leaves a border of 3 around the fill.
    Object& bar = owner.add("HpBar", {0, lift}, size + 6.F);
    bar.add<Image>(Picture{}, Color::hex(0x150d1c, 0.85F)).order = order::HpBar;
    auto& fill = bar.add("Fill", {0, 0}, size).add<Image>(Picture{}, Color::hex(0xff7a3c));
    fill.order = order::HpBar + 1;
    bar.add<LevelAbove>(lift);
    auto& slider = bar.hide().add<Slider>(1.F, 1.F);
    slider.setFillImage(fill);
    return slider;
}

Object& exhaust(Object& owner, Vec2 at, float size, int drawOrder) {
    Object& flame = owner.add("Exhaust", Vec3{at, 0});
    auto& jet = flame.add<Sprite>("effects/exhaust", drawOrder);
    jet.size = Vec2{0.2F, 0.5F} * size;
    // The shift keeps the root of the flame near the object's origin: at size 1 the picture, 0.5
    // long, reaches from -0.05 to 0.45.
    jet.offset = {0, 0.2F * size};
    flame.add<Particles>(Emission{.picture = "effects/glow",
                                  .count = 3,
                                  .loop = true,
                                  .life = {0.12F, 0.2F},
                                  .angle = {-6, 6},
                                  .speed = 3.5F * size,
                                  .size = {0.35F * size, 0.5F * size},
                                  .growth = 0.4F,
                                  .from = Color::hex(0xffc060),
                                  .to = Color::hex(0xff6a1e, 0)},
                         drawOrder);
    return flame;
}

void spin(Object& object, float period) {
    auto& rotate = object.add<Rotate>();
    rotate.OK_360 = true;
    rotate.Num_Z = period > 0 ? 360 : -360;
    rotate.Num_speed = std::abs(period);
}

}  // namespace parts
