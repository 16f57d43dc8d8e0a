/*
 * Prepares a stage in one pass: pairs the layers, builds the play area and walls under a new
 * StageWorld object, and fills the fields of the game manager. The items are real hidden objects
 * in the scene, while shots, coins and explosions are handed over as templates.
 */
#include "core/game_mnger.h"
#include "scene/features.h"
#include "scene/levels/level_template.h"
#include "scene/levels/screen_bounds.h"
#include "scene/templates/effects/explosions.h"
#include "scene/templates/enemies/shots.h"
#include "scene/templates/world/pickups.h"
#include "world/layers.h"
#include "world/scenery/screen_area.h"
#include "world/waves/active_area.h"

namespace {

/// A wall that begins at the middle of one edge of the screen. It is thick so that a gun which is still off the screen
/// stands inside it, where its rays do not meet it.
Object& addWall(Object& world, Vec2 side) {
    constexpr float thickness = 8;
    constexpr float length = 40;
    // Side picks the edge: with x from -5 to 5, side -1 gives (0 - 10) / 2 = -5, and y stays in
    // the middle.
    Object& wall = world.add("Wall", Vec3{(screenMin + screenMax + side * (screenMax - screenMin)) / 2.F, 0});
    wall.tag = tags::Wall;
    wall.setLayer(layers::Wall);
    auto& collider = wall.add<Collider>(side.x != 0 ? Vec2{thickness, length} : Vec2{length, thickness});
    // Moves the collider outward by half its thickness, so its inner face lies on the screen's
    // edge.
    collider.offset = side * thickness / 2.F;
    collider.solid = true;
    return wall;
}

}  // namespace

void scene::buildStageWorld(GameMnger& gm) {
    pairLayers();
    Object& world = gm.object().scene().root().add("StageWorld");

    Object& area = world.add("PlayArea");
    area.setLayer(layers::PlayArea);
    area.add<ScreenArea>().plane = area;
    // The full size is divided by the plane's size and scale to express it in the area's own
    // units.
    area.add<Collider>(2.F * ActiveArea::halfSize / (engine::Camera::planeSize * ScreenArea::scalePerUnit));
    area.add<ActiveArea>();
    gm.OBJ_WallL = addWall(world, {-1, 0});
    gm.OBJ_WallR = addWall(world, {1, 0});
    // The manager keeps only the side walls.
    addWall(world, {0, 1});
    addWall(world, {0, -1});

    gm.OBJ_PowItem = addItem(world, "items/power", layers::ItemPow);
    gm.OBJ_itemHp = addItem(world, "items/health", layers::ItemHp);
    gm.OBJ_itemShield = addItem(world, "items/shield", layers::ItemShield);
    gm.OBJ_itemBomb = addItem(world, "items/bomb", layers::ItemBomb);

    gm.OBJ_EBullet = enemyBulletTemplates();
    gm.OBJ_EMissile = enemyMissileTemplates();
    // Index 0 is the small coin, 1 the large.
    gm.OBJ_coin = {coinTemplate(false), coinTemplate(true)};
    gm.Eff_EnemyExplosion = {explosion(0), explosion(1), explosion(2), explosion(3)};
    app().loadTemplate = [](const std::string& name) { return levelTemplate(loadLevel(name)); };
}
