/*
 * Plays the visual effects of boss parts as they appear, burn and fall apart. BreakAway and
 * BurnsOut poll the Enemy beside them until Edestroyed is set, then disable themselves so that the
 * effect starts once; Deploy and OpensHatch start from onEnable instead. Both death effects get
 * their smoke and flames from addFire.
 */
#include "scene/templates/bosses/dressing.h"

#include "scene/templates/bosses/battery.h"
#include "world/enemies/enemy.h"

namespace bosses {
namespace {

void scorch(Object& object, float duration) {
    // The target keeps the sprite's own alpha, so a half-transparent sprite darkens without
    // turning opaque.
    if (auto* sprite = object.find<Sprite>()) tween::tint(*sprite, Color::hex(0x584848, sprite->color.a), duration);
    for (const auto& child : object.children()) scorch(*child, duration);
}

}  // namespace

void Deploy::onEnable() {
    Object& self = object();
    self.appearance.scale = 0;
    tween::value(self, 0, 1, 0.45F, [&self](float scale) { self.appearance.scale = scale; }).ease(Ease::OutBack);
}

void BreakAway::onLateUpdate() {
    if (!get<Enemy>().Edestroyed) return;
    // Without this, a new wreck would spawn on every later frame.
    setEnabled(false);
    const Vec3 from = object().position();
    // A part left of the boss gets -1 and moves by {-4, -4, 13}; one exactly in line goes right.
    const float outwards = from.x < boss_->position().x ? -1 : 1;
    constexpr float fallTime = 1.7F;

    // Parented two levels above the boss, the wreck doesn't follow the boss's own movement, so
    // both ancestors must exist.
    Object& wreck = instantiate(
        [this](Object& self) {
            self.name = "Wreck";
            auto& sprite = self.add<Sprite>(picture_->picture, depth::Under);
            sprite.flipX = picture_->flipX;
            addFire(self, 1.1F);
            tween::tint(sprite, Color::hex(0x403030), fallTime / 2);
        },
        *boss_->parent()->parent(), from);
    tween::move(wreck, {outwards * 4, -4, 13}, fallTime).relative().ease(Ease::InSine);
    tween::turn(wreck, {40, outwards * 50, outwards * -150}, fallTime).ease(Ease::Linear);
    tween::fade(wreck, 0, fallTime).ease(Ease::InQuart);
    wreck.destroy(fallTime);

    instantiate([](Object& self) { addFire(self, 0.55F); }, *boss_, from).destroy(4);
}

void BurnsOut::onLateUpdate() {
    if (!get<Enemy>().Edestroyed) return;
    setEnabled(false);
    scorch(object(), 2);
    for (const auto& seat : seats_) instantiate([](Object& self) { addFire(self, 1.2F); }, *seat, seat->position());
}

void OpensHatch::onEnable() {
    for (const auto& door : doors_) {
        // The sign of x picks the side. The slide ends at 0.7 s, the fade runs from 0.5 to 0.9 s,
        // and the lambda copies the Ref because the loop variable is gone by then.
        tween::localMoveX(*door, door->localPosition().x < 0 ? -0.6F : 0.6F, 0.7F).relative().ease(Ease::OutCubic);
        tween::fade(*door, 0, 0.4F).delay(0.5F).onComplete([door] { door->hide(); });
    }
}

void AtTopOfScreen::onLateUpdate() {
    object().setRotation({1, 0, 0, 0});
    object().setPosition(mainCamera().viewportToWorld({0.5F, 0.912F, engine::Camera::planeDistance}));
}

Routine FlameBreath::breathe() {
    // A run that was cut short may have left the flame showing.
    flame_->hide();
    warning_->show();
    co_await seconds(2);
    warning_->hide();
    flame_->show();
    co_await seconds(4);
    flame_->hide();
}

// The size scales the particles and their area but not speed or life: at 1.2 the smoke measures
// 0.72 to 1.2.
void addFire(Object& self, float size) {
    self.add<Particles>(Emission{.picture = "bosses/smoke",
                                 .count = 9,
                                 .loop = true,
                                 .life = {0.8F, 1.2F},
                                 .area = Vec2{0.25F * size},
                                 .angle = {-12, 12},
                                 .speed = {2, 3},
                                 .size = {0.6F * size, size},
                                 .growth = 2.4F,
                                 .spin = {-60, 60},
                                 .fadeIn = 0.15F,
                                 .blend = Blend::Normal},
                        depth::Smoke);
    self.add<Particles>(Emission{.picture = "effects/fire",
                                 .count = 7,
                                 .loop = true,
                                 .life = {0.3F, 0.5F},
                                 .area = Vec2{0.25F * size},
                                 .angle = {-15, 15},
                                 .speed = {1.2F, 2.2F},
                                 .size = {0.5F * size, 0.9F * size},
                                 .growth = 0.4F,
                                 .spin = {-160, 160}},
                        depth::Smoke + 1);
}

}  // namespace bosses
