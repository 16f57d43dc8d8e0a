/*
 * Builds the shop page that sells supply boxes: a shelf of two free gifts, then one section for
 * each craft kind. A SupplySection is only a builder; its constructor makes the shelf and fills
 * it, and the object is gone once the statement ends. What lasts are the widgets, the references
 * stored in GameMnger and SupplyGacha, and the click handlers, which for that reason must not hold
 * on to the section. Planes and drones share all the code, and differ through the planes flag and
 * the twin offset.
 */
#include "core/game_mnger.h"
#include "economy/supply_gacha.h"
#include "scene/screens/economy/economy.h"

namespace scene::economy {
namespace {

/// Any group but 0 draws from the chance-up slots.
constexpr int chanceUpGroup = 1;

/// One kind's part of the page: its box, the two draws, the chance-up slots and the keys.
class SupplySection {
public:
    // The initialisers depend on one another: twin reads planes, and section reads kind. Members
    // are initialised in the order of their declaration, so that order must be kept.
    SupplySection(Object& page, GameMnger& manager, CraftKind craftKind)
        : gm(manager),
          texts(*manager.LocalMng),
          kind(craftKind),
          planes(craftKind == CraftKind::Plane),
          twin(planes ? 0 : 1),
          section(shelf(page, std::string(nameOf(kind)) + "Supply", 1160)) {
        // Adding twin picks the drones' entry, which relies on it following the planes' directly
        // in SupplyMenuPart. The same holds for PlaneBox and the text indices below.
        gm.OBJ_SupplyMenu[SupplyMenuPart::PlaneSection + twin] = section;
        // Forty less in height and twenty lower leaves the top 40 of the shelf uncovered, where
        // the ribbon stands out above the face.
        kit::panel(section, "Face", {0, -20}, section->size - Vec2{0, 40}, planes ? GreenCard : BlueCard);
        bindText(kit::ribbon(section, "Title", {0, 505}, 1040, planes ? kit::GoldRibbon : kit::BlueRibbon, 160)
                     .fontSize(64)
                     .part<Label>(),
                 texts.TXT_shop[4 + twin]);
        addBox();
        addChanceUpSlots();
        addDraws();
        addKeys();
    }

private:
    void addBox() const {
        const auto stand = kit::group(section, "Stand", {-340, 200});
        kit::rays(stand, {0, 10}, 640, Color::white.withAlpha(0.6F));
        kit::image(stand, "Pedestal", "shop/pedestal", {0, -160}, {540, 144});
        const auto box = kit::bob(crate(stand, kind, "shop/lid_gold", {0, 26}), 9);
        box->setLocalScale(0.62F);
        // The box is kept for more than looks: the supply reveal checks whether the drones' box is
        // active to learn which kind is being drawn.
        gm.OBJ_SupplyMenu[SupplyMenuPart::PlaneBox + twin] = box;
        kit::twinkles(stand, {0, 20}, {250, 160}, 7);
    }

    void addChanceUpSlots() const {
        auto& gacha = gm.get<SupplyGacha>();
        const auto well = kit::panel(section, "ChanceUp", {320, 185}, {640, 440}, kit::Well);
        followText(kit::label(well, "Heading", {0, 172}, {600, 64}, {48, kit::colors::gold}).part<Label>(),
                   [] { return formatText(tr("economy.chanceUp"), "X5"); });
        const kit::Grid grid{.count = SupplyGacha::slotCount, .columns = 2, .pitch = {250, 170}, .centre = {0, -36}};
        for (int slot = 0; slot < grid.count; ++slot) {
            const auto button = kit::panel(well, formatText("Slot{}", slot + 1), grid[slot], {236, 160}, kit::Row);
            // The slot number and the member pointer are copied into the handler, so the choice
            // between plane and drone is made once, here, and needs nothing from the section
            // later.
            button.onClick([&gacha, slot,
                            open = planes ? &SupplyGacha::Go_SelectSupplyFighter : &SupplyGacha::Go_SelectSupplyDrone] {
                (gacha.*open)(slot);
            });
            kit::blink(kit::icon(button, "icons/plus", {0, 0}, 76), 0.5F);
            // It has the full size of the button, so showing it covers the blinking plus. Its icon
            // starts without a picture and is stored by slot for the gacha to fill.
            const auto filled = kit::panel(button, "Filled", {0, 0}, button->size, kit::VioletTile).hide();
            (planes ? gacha.IMG_SlotFighter : gacha.IMG_SlotDrone)[slot] = kit::icon(filled, {}, {0, 0}, 146);
        }
    }

    /// Gives the price.
    kit::Widget addDraw(int units, float x, kit::ButtonStyle style, Ref<Label>& note,
                        std::function<void()> draw) const {
        bindText(kit::label(section, "Note", {x, -92}, {620, 96}, {40}).part<Label>(), note);
        const auto button =
            kit::priceButton(section, formatText("Draw{}", units), {x, -245}, {600, 200}, style, "icons/gem")
                .onClick(std::move(draw));
        // It holds a reference to the table's slot rather than to the label in it, and checks that
        // slot on each evaluation. A label reading "Open" with 5 units gives "Open X5"; an unset
        // one gives only " X5".
        followText(button.part<Label>(), [&open = texts.TXT_shop[6], units] {
            return formatText("{} X{}", open ? open->text() : "", units);
        });
        // The price is strictly proportional, with no discount for the larger draw. The price
        // label is returned so that addDraws can store it in the field for its kind and size.
        return button.child(1).text(std::to_string(units * SupplyDraw::gemsPerUnit));
    }

    // Each kind has its own pair of draw methods, picked here as member pointers and copied into
    // the handlers. The single draw passes group 0, and the larger one passes chanceUpGroup, so
    // only the latter uses the chosen slots.
    void addDraws() const {
        const auto one = planes ? &SupplyDraw::Go_SupplyShuffle1 : &SupplyDraw::Go_SupplyShuffleDrone1;
        const auto five = planes ? &SupplyDraw::Go_SupplyShuffle5 : &SupplyDraw::Go_SupplyShuffleDrone5;
        (planes ? gm.TXT_supplyBtnGem : gm.TXT_supplyBtnDroneGem) =
            addDraw(1, -330, ownStyle(), texts.TXT_shopSupply[4 + twin], [one] { (GM->*one)(0); });
        (planes ? gm.TXT_supplyBtnGem5 : gm.TXT_supplyBtnDroneGem5) =
            addDraw(SupplyDraw::slotCount, 330, kit::Premium, texts.TXT_shopSupply[twin],
                    [five] { (GM->*five)(chanceUpGroup); });
    }

    void addKeys() const {
        const auto row = kit::panel(section, "Keys", {0, -455}, {1290, 176}, kit::Well);
        bindText(kit::label(row, "Hint", {-360, 0}, {520, 160}, {38, kit::colors::sky}).left().part<Label>(),
                 texts.TXT_shopSupply[3]);

        const auto plate = kit::panel(row, "Plate", {80, 0}, {290, 110}, ownStyle().skin);
        kit::icon(plate, planes ? "icons/key_plane" : "icons/key_drone", {-110, 8}, 124);
        // The badge hangs on the count itself, so it moves and hides together with it.
        const auto count = kit::dimmable(kit::label(plate, "Count", {44, 7}, {190, 90}));
        kit::badge(count).at({96, 52});
        (planes ? gm.TXT_SpecialSupplyPlane : gm.TXT_SpecialSupplyDrone) = count;

        // Builds both exchange buttons at the same place, with the same size and caption, so that
        // one can stand in for the other.
        const auto exchangeButton = [&](std::string name, kit::ButtonStyle style) {
            const auto button = kit::button(row, std::move(name), {440, 0}, {376, 140}, style).fontSize(48);
            bindText(button.part<Label>(), texts.TXT_shop[14]);
            return button;
        };
        // The disabled button stays in place all the time. The working one is added after it and
        // hidden, so showing or hiding that single button is enough to switch between them.
        exchangeButton("TooFewKeys", kit::Spent).disabled();
        (planes ? gm.OBJ_SupplyOpenPlane : gm.OBJ_SupplyOpenDrone) =
            exchangeButton("Exchange", kit::Primary).hide().onClick([plane = planes] {
                // The flag was copied under a new name on purpose: naming the member directly
                // would capture this, and the section no longer exists when the button is clicked.
                GM->Go_ShopSupplySelect(plane);
            });
    }

    // The style that tells the kinds apart, shared by the single draw and the plate behind the
    // keys.
    kit::ButtonStyle ownStyle() const { return planes ? kit::Confirm : kit::Secondary; }

    GameMnger& gm;
    LocalizingMnger& texts;
    const CraftKind kind;
    const bool planes;
    /// Where there is a slot for each kind, the drones' follows the planes'.
    const int twin;
    const kit::Widget section;
};

}  // namespace

void buildSupplyPage(Object& shop, GameMnger& gm) {
    const auto page = shopPage(shop, "SupplyPage");
    gm.OBJ_ShopMenu_Supply = page;
    // giftShelf also adds the gift that follows PlaneDraw, which is the drones' free draw.
    giftShelf(page, FreeRewards::PlaneDraw, gm.LocalMng->TXT_FreeShopReward[1]);
    // Each section is a temporary that does all its work in the constructor.
    for (const CraftKind kind : craftKinds) SupplySection(page, gm, kind);
}

}  // namespace scene::economy
