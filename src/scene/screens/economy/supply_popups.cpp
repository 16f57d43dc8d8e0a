// The two places in which the player chooses a craft for supplies: the chance-up picker and the key exchange.

#include "core/game_mnger.h"
#include "economy/supply_gacha.h"
#include "scene/kit/redraw.h"
#include "scene/screens/economy/economy.h"

namespace scene::economy {
namespace {

// Builds one kind's list of craft, each entry with a picture, a name and a count of pieces. The
// count labels are stored by craft index, the same index that a click passes on, so the two stay
// in step.
void addExchangeList(Object& menu, GameMnger& gm, CraftKind kind) {
    const bool planes = kind == CraftKind::Plane;
    const kit::Grid grid{.count = craftCount, .columns = 2, .pitch = {650, 340}};
    // The added 40 gives the panel a margin of 20 on every side of the grid.
    const auto list = kit::panel(menu, std::string(nameOf(kind)) + "s", {0, -110}, grid.size() + 40.F);
    list->add<Blocker>();
    for (int craft = 0; craft < craftCount; ++craft) {
        const auto entry = kit::panel(list, formatText("Craft{}", craft + 1), grid[craft], {630, 320},
                                      planes ? kit::GreenTile : kit::Tile);
        // The kind and the craft are copied into the handler, so it does not depend on this loop
        // or on the list.
        entry.onClick(
            [&gm, planes, craft] { planes ? gm.Select_SpecialSupply(craft) : gm.Select_SpecialSupplyDrone(craft); });
        kit::icon(entry, piecePictures(kind)[craft], {-165, 0}, 250);
        followText(kit::label(entry, "Name", {130, 56}, {320, 80}, {58}).part<Label>(),
                   [kind, craft] { return craftName(kind, craft); });
        // Added before the count at the same place, so that it lies behind the text.
        kit::panel(entry, "Pill", {130, -50}, {300, 92}, kit::Pill);
        (planes ? gm.TXT_SpecialSupplyList : gm.TXT_SpecialSupplyListDrone)[craft] =
            kit::label(entry, "Pieces", {130, -50}, {260, 80}, {54, kit::colors::gold});
    }
}

/// Shows the key of whichever kind is being exchanged.
void addKeyIcon(Object& parent, Vec2 at, float side) {
    // The redraw sits on the image's own object, so the reference it captures lives as long as it
    // does. The picture is empty until the first show and is chosen only then, so
    // OK_SpecialSupplyPlane has to be set before the icon appears.
    Image& key = kit::icon(parent, {}, at, side).part<Image>();
    key.object().add<kit::Redraw>(kit::Redraw::OnShow, [&key] {
        key.picture = GM->OK_SpecialSupplyPlane ? "icons/key_plane" : "icons/key_drone";
    });
}

void buildExchangeMenu(Object& popups, GameMnger& gm) {
    const auto menu = kit::screen(popups, "KeyExchange");
    gm.OBJ_SpecialSupplyMenu = menu;

    const auto header = kit::group(menu, "Header");
    bindText(kit::title(header, 1090).part<Label>(), gm.LocalMng->TXT_shop[14]);
    bindText(kit::label(header, "Hint", {0, 930}, {1300, 110}, kit::Caption).part<Label>(), gm.LocalMng->TXT_shop[15]);
    const auto keys = kit::panel(header, "Keys", {0, 750}, {420, 120}, kit::Pill);
    Label& held = kit::label(keys, "Count", {40, 0}, {260, 100}, kit::Heading).part<Label>();
    addKeyIcon(keys, {-160, 6}, 170);
    // Polling every step means that neither an exchange nor a change of kind has to tell this
    // label; it reads the right total by itself.
    keys->add<kit::Redraw>(kit::Redraw::EveryStep, [&held, &gm] {
        held.setNumber(gm.OK_SpecialSupplyPlane ? gm.NUM_keyPlane : gm.NUM_keyDrone);
    });

    // Both lists take the same place in the menu, and come after the header and before the gain
    // among its children.
    for (const CraftKind kind : craftKinds) addExchangeList(menu, gm, kind);

    const auto gain = kit::group(menu, "Gain").hide();
    // The amount pops up, rises and fades over 1.6 seconds, with t running from 0 to 1.
    kit::label(gain, "Amount", {0, 0}, {400, 170}, {140, kit::colors::green})
        ->add<Animator>(Animation{"Rise", 1.6F, [](Object& self, float t) {
                                      self.appearance.offset.y = 170 * eased(Ease::OutCubic, t);
                                      // The growth is six times as fast as the rise: t * 6 reaches
                                      // 1 at t = 1/6, about 0.27 seconds in.
                                      self.appearance.scale = eased(Ease::OutBack, t * 6);
                                      // The value stays at 1 until t = 0.75, that is 1.2 seconds,
                                      // and then falls to 0 at the end; at t = 0.875 it is 0.5.
                                      self.appearance.alpha = clamp01(4 - 4 * t);
                                  }});
    kit::burst(gain, "Burst", {0, 0}, 320, kit::colors::green).show();

    // A child of popups rather than of the menu, so it is not shown or hidden along with the menu
    // and has its own field for that.
    const auto bar = kit::group(popups, "SupplyBar").hide();
    kit::iconButton(bar, "Back", "icons/back", {-580, 120}, {210, 160}).onClick(gm, &BackKey::Back_IconBar);
    gm.OBJ_IconBarSupply = bar;
}

void buildExchangePopup(Object& popups, GameMnger& gm) {
    const auto popup =
        kit::popup(popups, "ExchangeSteps", {1180, 1280}).onClose(gm, &ScreenExits::Close_SpecialSupplyChoice);
    popup->setLocalPosition({0, 0, -10});  // in front of the bar, whose depth the start-up sets
    gm.OBJ_SpecialSupplyChoice = popup;
    const auto title = popup.title();

    Slider& steps = kit::slider(popup, "Steps", {0, -260}, 620).part<Slider>();
    steps.wholeNumbers = true;
    // The slider passes its value as a float even though it moves in whole steps.
    steps.onChange([&gm](float value) { gm.Check_SpecialSupplyValue(value); });
    // The icon is a child of the label, so its position is relative to the label and not to the
    // pop-up.
    addKeyIcon(kit::label(popup, "Keys", {60, -100}, {320, 100}, kit::Heading), {-220, 0}, 130);

    const auto craft = kit::panel(popup, "Craft", {0, 270}, {960, 480}, VioletCard);
    kit::bob(kit::icon(craft, {}, {-220, 0}, 360), 8);
    kit::label(craft, "Held", {230, 70}, {380, 100}, kit::Heading);
    kit::label(craft, "Gain", {230, -90}, {380, 170}, {140, kit::colors::green});
    bindText(kit::label(craft, "Caption", {230, 150}, {400, 70}, kit::Caption).part<Label>(), "economy.held");

    kit::button(popup, "Confirm", {0, -480}, {560, 160}).onClick(gm, &KeyExchange::Get_SpecialSupply);
    // The title comes with the pop-up, ahead of the parts added above. It can be moved to its
    // ExchangePart index only now that those parts exist, and the two step buttons come after it.
    title->setSiblingIndex(static_cast<int>(ExchangePart::Title));
    // Fewer is built first and More second, which fixes their order among the children. The flag
    // picks the side, the sign and the direction passed on.
    for (const bool up : {false, true}) {
        kit::button(popup, up ? "More" : "Fewer", {up ? 450 : -450, -260}, {140, 140}, kit::Secondary)
            .text(up ? "+" : "−")
            .fontSize(90)
            .onClick([&gm, up] { gm.Set_SpecialSupplyChoice(up); });
    }
}

}  // namespace

void buildKeyExchange(Object& popups, GameMnger& gm) {
    buildExchangeMenu(popups, gm);
    buildExchangePopup(popups, gm);
}

// Both kinds' grids are built at one place in the same pop-up, and are told apart by their
// PickerPart index.
void buildChanceUpPicker(Object& popups, GameMnger& gm) {
    auto& gacha = gm.get<SupplyGacha>();
    const auto popup =
        kit::popup(popups, "ChanceUpPicker", {1320, 1060}).onClose(gacha, &SupplyGacha::Close_SelectSupplyPopup);
    gacha.OBJ_SelectPopup = popup;
    // The same wording as the heading over the slots on the supply page, so the two should be
    // changed together.
    followText(popup.title().part<Label>(), [] { return formatText(tr("economy.chanceUp"), "X5"); });
    bindText(kit::label(popup, "Hint", {0, 360}, {1160, 120}, kit::Caption).part<Label>(),
             gm.LocalMng->TXT_shopSupply[2]);
    // Only the craft is passed here; the slot went to the gacha earlier, when its button on the
    // supply page was pressed.
    craftGrid(popup, CraftKind::Drone, {0, -110}, [&gacha](int craft) {
        gacha.Select_ChanceUpDrone(craft);
    })->setSiblingIndex(static_cast<int>(PickerPart::DroneGrid));
    craftGrid(popup, CraftKind::Plane, {0, -110}, [&gacha](int craft) {
        gacha.Select_ChanceUpFighter(craft);
    })->setSiblingIndex(static_cast<int>(PickerPart::PlaneGrid));
}

}  // namespace scene::economy
