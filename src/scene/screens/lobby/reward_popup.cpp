/*
 * Builds the pop-up that shows what the player has won: a page holding a frame and one hidden tile
 * for each row of a table. The page and most tiles are stored in fields of GameMnger, and the
 * rules reach them through those fields to place and show the prizes. Redraws then run at every
 * step, so the veil and the captions adapt to whatever is showing without being told.
 */
#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/kit/redraw.h"
#include "scene/screens/lobby/lobby_parts.h"

namespace scene::lobby {
namespace {

// `field` points to a member of RewardPopups, so a single loop can store each tile in a different
// field. With nullptr the tile is still built, but no field receives it.
struct RewardLook {
    const char* name;
    const char* picture;
    kit::Skin skin;
    Ref<Object> RewardPopups::*field;
};

/// In the order of RewardKind.
constexpr RewardLook rewardLooks[] = {
    {"Gems", "icons/gems", kit::VioletTile, &RewardPopups::OBJ_ShopGemResult},
    {"Coins", "icons/coins", kit::GoldTile, &RewardPopups::OBJ_ShopCoinResult},
    {"Energy", "icons/energy", kit::GreenTile, &RewardPopups::OBJ_ShopEnergyResult},
    {"PlaneKeys", "icons/key_plane", kit::Tile, &RewardPopups::OBJ_ShopPlaneKeyResult},
    {"DroneKeys", "icons/key_drone", kit::Tile, &RewardPopups::OBJ_ShopDroneKeyResult},
    {"PlanePieces", "icons/piece", kit::Tile, &RewardPopups::OBJ_ShopPlanePieceResult},
    {"DronePieces", "icons/piece_drone", kit::Tile, &RewardPopups::OBJ_ShopDronePieceResult},
    {"MissionPoints", "icons/point", kit::Tile, nullptr},
    {"EndlessMedals", "icons/medal_endless", kit::VioletTile, &RewardPopups::OBJ_InfinityMedalResult},
    {"Medals", "icons/medal", kit::GoldTile, &RewardPopups::OBJ_MedalPopup},
    {"Stones", "icons/stones", kit::GreenTile, &RewardPopups::OBJ_StoneResult},
    {"Premium", "icons/premium", kit::VioletTile, &RewardPopups::OBJ_PremiumResult},
};

/// The rules set tiles 250 apart, which would make small prizes; the whole pop-up is enlarged instead.
constexpr float rewardScale = 1.4F;

// Tiles are built at height 0, so a second row exists once a shown tile has been moved below the
// middle. The frame is a child of the pop-up too, but it stands at 0 and does not count.
bool hasSecondRow(const Object& popup) {
    return std::ranges::any_of(popup.children(),
                               [](const auto& tile) { return tile->activeSelf() && tile->localPosition().y < 0; });
}

void addRewardFrame(Object& popup, GameMnger& gm) {
    const auto frame = kit::group(popup, "Frame", {0, 0}, kit::screenSize);
    // Cancels the pop-up's scale of 1.4, so the sizes and places inside the frame are plain screen
    // units and the veil matches the screen.
    frame->setLocalScale(1 / rewardScale);
    frame->add<Blocker>();
    // The currency bar stays bright, since the reward is counted into it.
    const auto veil = kit::image(frame, "Veil", {}, {0, 0}, kit::screenSize).tint(kit::colors::night.withAlpha(0.88F));
    frame->add<kit::Redraw>(kit::Redraw::EveryStep, [veil, &gm] {
        // Slides the whole veil down by 152 while the icon group is active, and back to 0
        // otherwise.
        veil.at({0, gm.OBJ_IconGroup->active() ? -152 : 0});
    });

    kit::glow(frame, {0, 0}, 1500, kit::colors::orange.withAlpha(0.35F));
    kit::rays(frame, {0, 0}, 1300);
    kit::twinkles(frame, {0, 60}, {600, 420}, 14);
    kit::burst(frame, "Burst", {0, 0}, 620).show();
    bindText(kit::popIn(kit::ribbon(frame, "Title", {0, 500}, 1160, kit::GoldRibbon)).part<Label>(), "rewards.title");
    const auto close =
        kit::button(frame, "Collect", {0, -620}, {620, 180}).onClick(gm, &RewardPopups::Close_RewardPopup);
    bindText(close.part<Label>(), "rewards.collect");
}

}  // namespace

void buildRewardPopup(const Layers& layers, GameMnger& gm) {
    const auto popup = kit::page(layers.rewards, "RewardPopup");
    popup->setLocalScale(rewardScale);
    gm.OBJ_ShopRewardResult = popup;
    addRewardFrame(popup, gm);
    for (const auto& [name, picture, skin, field] : rewardLooks) {
        // All tiles start in the middle and hidden; they would overlap if several were shown
        // without being moved.
        const auto tile = kit::popIn(kit::rewardTile(popup, name, picture, {0, 0}, {232, 244}, skin)).hide();
        // The table's name is also the end of the text key: "Gems" gives "rewards.Gems". Renaming
        // a row therefore changes which text is looked up.
        const auto caption = kit::label(tile, "Name", {0, -172}, {240, 84}, {32, kit::colors::sky});
        bindText(caption.part<Label>(), formatText("rewards.{0}", name));
        // A second row of rewards leaves no room for names.
        tile->add<kit::Redraw>(kit::Redraw::EveryStep, [popup, caption] { caption->setActive(!hasSecondRow(popup)); });
        if (field) gm.*field = tile;
    }
    // This has to follow the loop, which fills OBJ_StoneResult. The remark becomes the second
    // child of the stone tile, so the children after it, the caption among them, move back by one.
    kit::label(*gm.OBJ_StoneResult, "Remark", {0, -290}, {900, 110}, {44, kit::colors::gold})
        .hide()
        ->setSiblingIndex(1);
}

}  // namespace scene::lobby
