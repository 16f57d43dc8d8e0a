/*
 * Builds the lobby: the main menu with its icon columns, the scenery behind it, the craft models
 * on show, and then the bars and dialogs made by the other lobby builders. The menu has to come
 * first, because lobbyIcon looks up its columns through the game manager. Some parts are redrawn
 * at every step, so they follow changes in the game's state without being told.
 */
#include "core/game_mnger.h"
#include "scene/features.h"
#include "scene/kit/redraw.h"
#include "scene/screens/lobby/lobby_icons.h"
#include "scene/screens/lobby/lobby_parts.h"
#include "scene/templates/craft/craft.h"

namespace scene {
namespace {

constexpr float lobbyCraftHeight = 40;

/// The column stands on the screen's edge, and its icons `inset` from it.
void addIconColumn(Object& menu, std::string name, float inset) {
    Object& column = menu.add(std::move(name));
    // Hidden icons take up no room, so the ones below move up: with the second of three hidden,
    // the first stands at 560 and the third at 295. The callback belongs to the column it refers
    // to, so the reference lasts as long as it is needed.
    column.add<kit::Redraw>(kit::Redraw::EveryStep, [&column, inset] {
        float y = 560;
        for (const auto& icon : column.children()) {
            if (!icon->activeSelf()) continue;
            icon->setLocalPosition({inset, y, 0});
            y -= 265;
        }
    });
}

void addRankingIcon(GameMnger& gm) {
    const auto icon = lobbyIcon(gm, LobbySide::Right, "Ranking", "icons/ranking");
    followText(icon.onClick([&gm] { gm.Go_RankingMenu(0); }).part<Label>(), gm.LocalMng->STR_Ranking[3]);
    const std::array crowns{"icons/crown_gold", "icons/crown_silver", "icons/crown_bronze"};
    for (std::size_t rank = 0; rank < crowns.size(); ++rank) {
        // All three crowns stand on the same spot and start hidden, so no more than one should be
        // shown.
        gm.OBJ_RankCrown[rank] = kit::image(icon, "Crown", crowns[rank], {-66, 80}, {96, 96}).turned(25).hide();
    }
}

void addHalo(Object& menu) {
    const auto halo = kit::group(menu, "Halo", {0, lobbyCraftHeight});
    // The opposite signs make the two rings turn against each other.
    kit::spin(kit::image(halo, "Outer", "lobby/ring_outer", {0, 0}, {960, 960}), 60)->appearance.alpha = 0.7F;
    kit::spin(kit::image(halo, "Inner", "lobby/ring_inner", {0, 0}, {800, 800}), -22)->appearance.alpha = 0.8F;

    // Air rushing past the plane.
    float period = 0.9F;
    for (const float x : {-330.F, 250.F, -140.F, 360.F, 120.F, -240.F}) {
        const auto streak = kit::image(halo, "Slipstream", "lobby/streak", {x, 0}, {8, 320});
        // The period grows before it is used, from 1.03 for the first streak to 1.68 for the
        // sixth, so they do not fall in step.
        tween::value(streak, 0, 1, period += 0.13F,
                     [streak, x](float share) {
                         // The opacity is zero at both ends and peaks at 0.45 halfway, which hides
                         // the jump from the bottom back to the top when the loop restarts.
                         streak.at({x, mix(380.F, -380.F, share)})->appearance.alpha = 1.8F * share * (1 - share);
                     })
            .ease(Ease::Linear)
            .loops(Tween::forever);
    }
}

void addNamePlate(Object& menu, GameMnger& gm) {
    const auto plate = kit::image(menu, "NamePlate", "map/banner", {0, -565}, {800, 180});
    auto& name = kit::label(plate, "Name", {0, 28}, {580, 84}, {64}).part<Label>();
    gm.TXT_playerLevelLobby = kit::label(plate, "Level", {0, -36}, {580, 60}, {44, kit::colors::sky});
    // The name depends on both the language and the chosen plane, so it is read afresh at each
    // step.
    plate->add<kit::Redraw>(kit::Redraw::EveryStep,
                            [&name, &gm] { name.setText(gm.LocalMng->STR_playerName[gm.NUM_currentPlayer]); });
}

void buildLobbyMenu(Object& parent, GameMnger& gm) {
    const auto menu = kit::page(parent, "LobbyMenu").show();
    gm.OBJ_LobbyMenu = menu;
    const auto start = kit::button(menu, "Start", {0, -820}, {760, 230}).onClick(gm, &ModeHub::Go_Map);
    bindText(start.part<Label>(), "lobby.start");
    kit::pulse(start.child(0), 0.05F, 1.6F);
    // The start button and the two columns must keep this order, since lobbyIcon finds a column by
    // its index.
    addIconColumn(menu, "LeftIcons", 130);
    addIconColumn(menu, "RightIcons", -130);
    addRankingIcon(gm);

    // Behind the three above, whose positions among the children the rules count on.
    Object& scenery = menu->add("Scenery", Vec3{0, 0, 1});
    addHalo(scenery);
    kit::image(scenery, "Logo", "lobby/logo", {0, 880}, {1020, 352});
    addNamePlate(scenery, gm);

    const auto options = kit::iconButton(menu, "Options", "icons/gear", {620, 1030}, {136, 140}, kit::Quiet);
    gm.OBJ_Alarm[Alarm::Options] = kit::badge(options.onClick(gm, &OptionMenu::Go_Option));
}

/// The rules move the two groups by heights of their own, so each model is set off to meet the other.
void buildCraftModels(Object& parent, GameMnger& gm) {
    gm.OBJ_PlayerGroup = parent.add("Planes");
    gm.OBJ_DroneAllGroupUI = parent.add("Drones");
    // The groups must be in their lobby places before the models are made, because place()
    // subtracts the group's position. For a group at y 300 a model gets -260 and so appears at 40.
    gm.placeCraftForLobby();
    const auto place = [](Object& model, bool shown) -> Object& {
        model.setLocalPosition(Vec3{0, lobbyCraftHeight, 0} - model.parent()->localPosition());
        model.setLocalScale(0.92F);
        return model.setActive(shown);
    };
    // One loop fills both arrays, so there must be as many drones as planes. The first of each is
    // the one shown at the start.
    for (int craft = 0; craft < std::ssize(gm.OBJ_AllPlayerUI); ++craft) {
        gm.OBJ_AllPlayerUI[craft] = place(addPlaneModel(*gm.OBJ_PlayerGroup, craft), craft == 0);
        gm.OBJ_DroneUi[craft] = place(addDroneModel(*gm.OBJ_DroneAllGroupUI, craft), craft == 0);
    }
}

}  // namespace

kit::Widget lobbyIcon(GameMnger& gm, LobbySide side, std::string name, Picture picture) {
    // Needs OBJ_LobbyMenu and both of its columns, so it cannot be called before buildLobbyMenu
    // has made them.
    Object& column = gm.OBJ_LobbyMenu->child(side == LobbySide::Left ? LobbyPart::LeftIcons : LobbyPart::RightIcons);
    return kit::menuButton(column, std::move(name), picture, {0, 0}, 176);
}

void buildLobby(const Layers& layers, GameMnger& gm) {
    lobby::addSky(layers.backdrop);
    buildLobbyMenu(layers.showroom, gm);
    buildCraftModels(layers.craft, gm);
    lobby::buildTabBar(layers, gm);
    lobby::buildCurrencyBar(layers, gm);
    lobby::buildEnergyShop(layers, gm);
    lobby::buildExitMenus(layers, gm);
    lobby::buildSignIn(layers, gm);
    lobby::buildRewardPopup(layers, gm);
}

}  // namespace scene
