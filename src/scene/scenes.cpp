/*
 * Registers the two scenes and assembles the main one. Registration only hands over build
 * functions and preload steps; the objects are made when buildMainScene is given a scene. It puts
 * the managers on the camera's object first, then builds the sounds and the world, and last the
 * canvas layers that the features fill. GameMnger is the state they share: each step receives it,
 * and several store in it the objects that others look up later.
 */
#include "scene/scenes.h"

#include "core/game_mnger.h"
#include "daily/daily_mission.h"
#include "daily/daily_reward.h"
#include "daily/event_manager.h"
#include "daily/quest_manager.h"
#include "daily/star_reward.h"
#include "daily/time_reward.h"
#include "economy/growth_pack.h"
#include "economy/in_app_store.h"
#include "economy/medal_shop.h"
#include "economy/random_box.h"
#include "economy/shop.h"
#include "economy/supply_gacha.h"
#include "frontend/vibration.h"
#include "hangar/ability_manager.h"
#include "hangar/craft_upgrade.h"
#include "modes/buff.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/missions/game_mode.h"
#include "modes/raid/raid_mnger.h"
#include "modes/weekly/weekly_boss.h"
#include "scene/features.h"
#include "scene/sounds.h"
#include "services/admob_ad_manager.h"
#include "services/cloud_save_mnger.h"
#include "services/date_check.h"
#include "services/fallback_ads.h"
#include "services/leaderboard_manager.h"
#include "services/social_mnger.h"
#include "world/scenery/camera_moving.h"

namespace scene {
namespace {

/// They are created and started in this order. The day clock needs the energy that GameMnger loads.
GameMnger& addManagers(Object& host) {
    // This comes first because the lines below store some of the other managers in its fields. The
    // interface builders read those fields, such as LocalMng and DM, without checking them, so
    // they must be set before any screen is built.
    auto& gm = host.add<GameMnger>();
    gm.LocalMng = host.add<LocalizingMnger>();
    host.add<Vibration>();
    host.add<CameraMoving>();
    gm.social = host.add<SocialMnger>();
    host.add<AdmobAdManager>();
    host.add<FallbackAdsInitializer>();
    host.add<FallbackRewardedAd>();
    host.add<CloudSaveMnger>();
    host.add<LeaderboardManager>();
    host.add<Buff>();
    host.add<PlayerUpgrade>();
    host.add<PlayerDroneUpgrade>();
    host.add<AbilityManager>();
    host.add<Shop>();
    host.add<RandomBox>();
    host.add<GrowthPack>();
    host.add<SupplyGacha>();
    host.add<MedalShop>();
    host.add<InApp_Store>();
    host.add<EventManager>();
    host.add<DailyReward>();
    host.add<DateCheck>();
    gm.DM = host.add<DailyMission>();
    host.add<QuestManager>();
    host.add<StarReward>();
    host.add<TimeReward>();
    host.add<ChallengeMode>();
    host.add<GameMode>();
    host.add<GameMode_Infinity>();
    host.add<RaidMnger>();
    gm.weeklyBoss = host.add<WeeklyBoss>();
    return gm;
}

// The braced list is evaluated from top to bottom, so the layers become children in the order
// written here. Backdrop to Tutorial belong to MainCanvas, while the HUD, Currency, Dialogs,
// Rewards and Overlays are its siblings: hiding MainCanvas as a whole would leave those five
// alone.
Layers addLayers(Object& canvas, GameMnger& gm) {
    Object& hud = canvas.add("Play");
    Object& menus = canvas.add("MainCanvas");
    gm.OBJ_MainCanvas = menus;
    // The canvas has its origin in the centre, so its edges lie half its height away: 1000 and
    // -1000 if it were 2000 high.
    gm.OBJ_UpperUiPos = canvas.add("TopEdge", Vec3{0, engine::canvasSize.y / 2, 0});
    gm.OBJ_BottomUiPos = canvas.add("BottomEdge", Vec3{0, -engine::canvasSize.y / 2, 0});
    return {.hud = hud,
            .backdrop = menus.add("Backdrop"),
            .showroom = menus.add("Showroom"),
            .craft = menus.add("Craft"),
            .screens = menus.add("Screens"),
            .bars = menus.add("Bars"),
            .popups = menus.add("Popups"),
            .tutorial = menus.add("Tutorial"),
            .currency = canvas.add("Currency"),
            .dialogs = canvas.add("Dialogs"),
            .rewards = canvas.add("Rewards"),
            .overlays = canvas.add("Overlays")};
}

void buildMainScene(Scene& scene) {
    GameMnger& gm = addManagers(scene.camera().object());
    // Both groups hang from the scene's root, not from the camera's object that carries the
    // managers.
    gm.OBJ_TempBulletGroup = scene.root().add("Projectiles");
    gm.OBJ_TempEffectGroup = scene.root().add("Effects");
    buildSounds(gm);
    buildBackgrounds(gm);
    buildStageWorld(gm);
    buildCraft(gm);

    // The lobby, the map and the options come first: the other features add their entrances to them.
    const Layers layers = addLayers(scene.canvas(), gm);
    buildLobby(layers, gm);
    buildMap(layers, gm);
    buildOptions(layers, gm);
    buildStageScreens(layers, gm);
    buildHangar(layers, gm);
    buildEconomy(layers, gm);
    buildDaily(layers, gm);
    buildModes(layers, gm);
    buildServices(layers, gm);
    buildTutorial(layers, gm);
}

}  // namespace

void registerScenes(engine::App& application) {
    application.addScene("LoadingScene", {.build = buildBootScene});
    engine::SceneRecipe mainScene{.build = buildMainScene};
    // Each folder becomes a preparation step of its own. The lambda copies only the pointer, which
    // is enough because a string literal lives as long as the program. The bosses folder is not
    // listed, as addBoss preloads it for the levels that need it.
    for (const char* folder : {"ui", "icons", "map", "planes", "drones"}) {
        mainScene.preparation.emplace_back([folder] { engine::preloadFolder(folder); });
    }
    application.addScene("MainScene", mainScene);
}

}  // namespace scene
