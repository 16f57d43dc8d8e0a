#include "scene/templates/world/stage_world.h"

#include "core/game_mnger.h"
#include "scene/levels/level_template.h"
#include "scene/levels/screen_bounds.h"
#include "scene/templates/effects/explosions.h"
#include "scene/templates/enemies/shots.h"
#include "scene/templates/world/pickups.h"
#include "world/layers.h"
#include "world/waves/active_area.h"

namespace {

/// The walls begin at the edges of the screen. They are thick so that a gun which is still off the screen stands inside
/// one, where its rays do not meet it.
void addWalls(Object& world) {
    constexpr float thickness = 8;
    constexpr Vec2 centre = (screenMin + screenMax) / 2.F;
    constexpr Vec2 size = screenMax - screenMin;
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        Object& wall = world.add("Wall", Vec3{centre + side * (size + thickness) / 2.F, 0});
        wall.tag = tags::Wall;
        wall.setLayer(layers::Wall);
        wall.add<Collider>(side.x != 0 ? Vec2{thickness, size.y + 2 * thickness} : Vec2{size.x + 2 * thickness, thickness}).solid = true;
    }
}

}  // namespace

void buildStageWorld(GameMnger& gm) {
    pairLayers();
    Object& world = gm.object().scene().root().add("StageWorld");

    Object& area = world.add("PlayArea");
    area.setLayer(layers::PlayArea);
    area.add<Collider>(2.F * ActiveArea::halfSize);
    area.add<ActiveArea>();
    addWalls(world);

    gm.OBJ_PowItem = addItem(world, "items/power", layers::ItemPow);
    gm.OBJ_itemHp = addItem(world, "items/health", layers::ItemHp);
    gm.OBJ_itemShield = addItem(world, "items/shield", layers::ItemShield);
    gm.OBJ_itemBomb = addItem(world, "items/bomb", layers::ItemBomb);

    gm.OBJ_EBullet = enemyBulletTemplates();
    gm.OBJ_EMissile = enemyMissileTemplates();
    gm.OBJ_coin = {coinTemplate(false), coinTemplate(true)};
    gm.Eff_EnemyExplosion = {explosion(0), explosion(1), explosion(2), explosion(3)};
    app().loadTemplate = [](const std::string& name) { return levelTemplate(loadLevel(name)); };
}
