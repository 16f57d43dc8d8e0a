/*
 * Builds the hangar's pop-ups of two kinds: one presents a new craft, the other says that
 * something is short and points to a shop or a stage. A local helper lays out each kind, and the
 * two public builders supply what differs, such as titles, pictures and handlers. The finished
 * pop-ups are stored in the game manager, where the rest of the game finds them.
 */
#include "core/game_mnger.h"
#include "scene/screens/hangar/hangar.h"

namespace {

/// Its children are those of NewCraftPart.
kit::Popup addNewCraftPopup(Object& parent, GameMnger& gm, std::string name, std::string_view titleKey) {
    const kit::Popup popup = kit::popup(parent, std::move(name), {1180, 1440});
    bindText(popup.title().part<Label>(), titleKey);
    kit::rays(popup.frame(), {0, 210}, 1000);
    // The picture and the name below start empty; just their places and sizes are set here.
    kit::bob(kit::image(popup, "Picture", {}, {0, 210}, {620, 620}));
    kit::label(popup, "Name", {0, -270}, {1040, 220}, {120}).part<Label>().wrap = false;
    kit::twinkles(popup, {0, 210}, {460, 400}, 12);

    constexpr int hangarName = 1;
    const kit::Widget hangar = kit::button(popup, "ToHangar", {0, -530}, {620, 190}, kit::Primary, "icons/hangar")
                                   .onClick(gm, &GameMnger::Go_UpgradeFromPlanePopup);
    followText(hangar.part<Label>(), gm.get<LocalizingMnger>().STR_main[hangarName]);
    return popup;
}

/// A pop-up whose child 2 is the offer of a stage, with the labels of EarnHintPart.
kit::Popup addShortagePopup(Object& parent, GameMnger& gm, std::string name, Picture picture,
                            void (GameMnger::*toShop)(), void (GameMnger::*toStage)()) {
    constexpr int shopName = 2;
    const std::string& shop = gm.get<LocalizingMnger>().STR_main[shopName];
    const kit::Popup popup = kit::popup(parent, std::move(name), {1160, 960}).onClose(gm, &GameMnger::Close_ShopPopup);
    followText(popup.title().part<Label>(), shop);

    // It is made straight after the pop-up itself, which is what gives it index 2. With a height
    // of 240 at y -620 its top lies at -500, 20 below the lower edge of a pop-up 960 high.
    const kit::Widget hint = kit::panel(popup, "EarnHint", {0, -620}, {1160, 240}).hide();
    kit::icon(hint, "icons/map", {-460, 0}, 150);
    kit::label(hint, "Text", {-80, 0}, {570, 200}, {48}).left();
    kit::label(hint, "Caption", {390, 7}, {240, 110}, {60});
    // It is made after the labels so that they keep their indexes. As it shares the caption's
    // place, the depth of 1 puts it behind that text.
    kit::panel(hint, "Go", {390, 0}, {290, 150}, kit::Secondary.skin)
        .onClick(gm, toStage)
        ->setLocalPosition({390, 0, 1});

    kit::glow(popup, {0, 210}, 640, kit::colors::gold.withAlpha(0.35F));
    kit::bob(kit::icon(popup, picture, {0, 210}, 320), 8);
    followText(kit::button(popup, "ToShop", {0, -310}, {560, 180}, kit::Primary, "icons/shop")
                   .onClick(gm, toShop)
                   .part<Label>(),
               shop);
    kit::label(popup, "Message", {0, -70}, {1020, 200}, {64});
    return popup;
}

}  // namespace

void buildNewCraftPopups(Object& parent, GameMnger& gm) {
    gm.OBJ_GetPlanePopup =
        addNewCraftPopup(parent, gm, "NewPlane", "hangar.newPlane").onClose(gm, &GameMnger::Close_GetPlanePopup);
    // A new drone is unlocked by being shown in the hangar, so that is its pop-up's only way out.
    gm.OBJ_GetDronePopup = addNewCraftPopup(parent, gm, "NewDrone", "hangar.newDrone");
}

void buildNotEnoughPopups(Object& parent, GameMnger& gm) {
    constexpr int messageLabel = 8;
    const kit::Popup funds = addShortagePopup(parent, gm, "NotEnough", "icons/chest_open", &GameMnger::Go_ShopFromPopup,
                                              &GameMnger::Go_RewardLevel);
    gm.OBJ_ShopMenuPopup = funds;
    // This message goes into a slot of the localizing manager, while the one for pieces is bound
    // to a text key. Both are found by the name that addShortagePopup gives them.
    gm.get<LocalizingMnger>().TXT_shop[messageLabel] = funds->findChild("Message")->get<Label>();

    const kit::Popup pieces = addShortagePopup(parent, gm, "NotEnoughPieces", "icons/supply",
                                               &GameMnger::Go_SupplyShopFromPopup, &GameMnger::Go_PieceRewardLevel);
    gm.OBJ_SupplyShopMenuPopup = pieces;
    bindText(pieces->findChild("Message")->get<Label>(), "hangar.piecesShort");
}
