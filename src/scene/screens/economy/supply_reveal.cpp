// The panel on which a supply box falls, rattles, bursts open and deals its cards.

#include "core/game_mnger.h"
#include "scene/kit/redraw.h"
#include "scene/screens/economy/economy.h"
#include "scene/sounds.h"

namespace scene::economy {
namespace {

// These follow the draw's own waits.
constexpr float landing = 0.15F, bursting = 1.15F, dealing = 1.95F;

// The places below are 440 apart across and 510 down, so cards of this size keep a gap of 40 both
// ways.
constexpr Vec2 revealCardSize{400, 470};
constexpr std::array<Vec2, SupplyDraw::slotCount> slotPlaces{
    {{-220, 740}, {220, 740}, {-440, 230}, {0, 230}, {440, 230}}};

/// How far `time` has come from `from` to `to`.
float phase(float time, float from, float to) { return clamp01((time - from) / (to - from)); }

/// The draw hides the box that it opens on the supply page.
CraftKind kindBeingDrawn() {
    // The test is inverted: if the drones' box is still visible, it is the planes' box that has
    // been hidden, so planes are being drawn.
    return GM->OBJ_SupplyMenu[SupplyMenuPart::DroneBox]->activeSelf() ? CraftKind::Plane : CraftKind::Drone;
}

// Poses the box and its lid for a moment given in seconds since the opening began. Everything
// follows from time alone and nothing is carried between calls, so a replay starts clean. Strain
// grows from 0 at 0.35 to 1 near 1.15 and drops to 0 at the burst; at 0.75 it is 0.5, which rocks
// the box by up to 3.5 degrees.
void poseCrate(Object& box, float time) {
    const float strain = time < bursting ? phase(time, landing + 0.2F, bursting) : 0;
    // Two half sine waves, one on landing (0.15 to 0.37) and one just before the burst (1.01 to
    // 1.15). Outside its span each phase is clamped to 0 or 1, where the sine is zero, so the box
    // returns to its shape.
    const float squash = std::sin(engine::pi * phase(time, landing, landing + 0.22F)) +
                         std::sin(engine::pi * phase(time, bursting - 0.14F, bursting));
    box.setLocalPosition({0, 1500 * (1 - eased(Ease::InQuad, phase(time, 0, landing))) - 36 * squash, 0});
    // At full squash the box is 1.12 wide and 0.86 high, while the line above lowers it by 36.
    box.setLocalScale({1 + 0.12F * squash, 1 - 0.14F * squash, 1});
    box.setLocalRotation(euler(0, 0, 7 * strain * std::sin(time * 52)));

    // Zero until the burst, so up to then the lid only rattles at its resting height of 150.
    // Strain is zero from the burst on, which ends the rattle as the lid flies off.
    const float flight = phase(time, bursting, dealing);
    Object& lid = box.child(1);
    lid.setLocalPosition(
        {520 * flight, 150 + 30 * strain * std::abs(std::sin(time * 33)) + 1300 * eased(Ease::OutCubic, flight), 0});
    lid.setLocalRotation(euler(0, 0, -200 * flight));
    // The lid stays opaque for the first half of its flight and fades over the second: at a flight
    // of 0.75 its alpha is 0.5.
    lid.appearance.alpha = 1 - phase(flight, 0.5F, 1);
}

// Builds one complete opening, hidden, and plays it through a single animation; the silver and the
// gold box differ only in lid and light.
kit::Widget addOpening(Object& panel, std::string name, Picture lid, Color light) {
    const auto opening = kit::group(panel, std::move(name)).hide();
    const auto halo = kit::group(opening, "Halo");
    kit::glow(halo, {0, 0}, 1500, light.withAlpha(0.7F));
    kit::rays(halo, {0, 0}, 1400, light);
    kit::image(opening, "Pedestal", "shop/pedestal", {0, -270}, {900, 240});
    const auto beam = kit::image(opening, "Beam", "shop/beam", {0, 900}, {1280, 1600}).tint(light);
    beam.part<Image>().blend = Blend::Additive;
    // Plane is only a starting value, since the kind is not known at build time; the animation
    // sets the real picture. Child 0 of the crate is its body and child 1 its lid.
    const auto box = crate(opening, CraftKind::Plane, lid, {0, 0});
    const auto flash = kit::burst(opening, "Flash", {0, 140}, 900, light);
    // The confetti and the sound get the same moment as the flash, so that all three fall on the
    // burst.
    confetti(opening, {0, 120}, bursting);
    soundWhenShown(opening, "box_open", bursting);

    opening->add<Animator>(Animation{"Open", dealing, [=](Object& self, float share) {
                                         // Turns the share of the animation into seconds, the unit
                                         // of the constants above: a share of 0.5 is 0.975
                                         // seconds.
                                         const float time = share * dealing;
                                         // From 1.45 seconds until the cards are dealt, the whole
                                         // opening sinks by 600 and shrinks from 1.25 to 0.78,
                                         // which makes room for the cards.
                                         const float retreat =
                                             eased(Ease::InOutCubic, phase(time, bursting + 0.3F, dealing));
                                         self.setLocalPosition({0, mix(0.F, -600.F, retreat), 0});
                                         self.setLocalScale(mix(1.25F, 0.78F, retreat));
                                         box.child(0).part<Image>().picture = cratePicture(kindBeingDrawn());
                                         poseCrate(box, time);
                                         halo->appearance.scale = eased(Ease::InQuad, phase(time, landing, bursting));
                                         // The beam reaches full strength within 0.1 seconds of
                                         // the burst, then dims to 0.55 as the box retreats.
                                         beam->appearance.alpha =
                                             phase(time, bursting, bursting + 0.1F) * (1 - 0.45F * retreat);
                                         // Set on every frame rather than once, so the flash is
                                         // off again at the start of the next opening.
                                         flash->setActive(time >= bursting);
                                     }});
    return opening;
}

// Finds a craft's name from its picture alone: the position in the list of pictures is the craft's
// index. A picture in neither list gives an empty name.
std::string nameOfPiece(Picture piece) {
    for (const CraftKind kind : craftKinds) {
        const auto& pictures = piecePictures(kind);
        if (const auto* found = std::ranges::find(pictures, piece); found != pictures.end())
            return craftName(kind, static_cast<int>(found - pictures.begin()));
    }
    return {};
}

// Makes the two faces of one slot, a back and a card, at the same place and both hidden. They are
// stored by index for the draw to fill and show.
void addSlot(Object& slot, GameMnger& gm, int index) {
    const auto back = kit::panel(slot, "Back", {0, 0}, revealCardSize, VioletCard).hide();
    kit::pulse(kit::icon(back, "icons/random_box", {0, 0}, 240), 0.15F, 0.25F);
    gm.OBJ_SupplyResultIcon[index] = back;

    const auto card = kit::panel(slot, "Card", {0, 0}, revealCardSize, BlueCard).hide();
    kit::rays(card, {0, 40}, 420, Color::white);
    kit::burst(card, "Highlight", {0, 0}, 380);
    const auto picture = kit::icon(card, {}, {0, 20}, 264);
    Label& name = kit::label(card, "Name", {0, 184}, {360, 64}, {50}).part<Label>();
    kit::panel(card, "Pill", {0, -164}, {260, 96}, kit::Pill);
    gm.TXT_ResultAirplanePiece[index] = kit::label(kit::panel(card, "Outline", {0, 0}, revealCardSize, kit::Outline),
                                                   "Amount", {0, -164}, {240, 90}, kit::Heading);
    gm.IMG_SupplyResultPiece[index] = picture;
    gm.OBJ_SupplyResultPiece[index] = card;

    // The name is worked out from the picture each time the card is shown, so the picture must be
    // set before the card is made active.
    card->add<kit::Redraw>(kit::Redraw::OnShow,
                           [&name, picture] { name.setText(nameOfPiece(picture.part<Image>().picture)); });
    card->add<Animator>(Animation{
        "Flip", 0.3F, [](Object& self, float t) {
            // The card opens from a sliver to its full width, growing up to 15 percent taller
            // midway. The floor of 0.05 keeps the width above zero at the start, where the easing
            // gives 0.
            self.setLocalScale({std::max(eased(Ease::OutBack, t), 0.05F), 1 + 0.15F * std::sin(engine::pi * t), 1});
        }});
}

void addSlots(Object& panel, GameMnger& gm) {
    for (int index = 0; index < SupplyDraw::slotCount; ++index) {
        const auto slot = kit::group(panel, formatText("Slot{}", index + 1), slotPlaces[index]);
        if (index == SupplyDraw::singleSlot) {
            // A card that comes alone stands larger, and higher up.
            const auto frame = kit::group(slot, "Spotlight").hide();
            kit::twinkles(frame, {0, 0}, {330, 330}, 12);
            // The frame shares the array with the card backs, so singleFrame must differ from
            // every slot index, or addSlot would overwrite it.
            gm.OBJ_SupplyResultIcon[SupplyDraw::singleFrame] = frame;
            // Checked every step, so the slot goes back to its normal place and size once the
            // frame is hidden. At 1.7 the card measures 680 by 799.
            slot->add<kit::Redraw>(kit::Redraw::EveryStep, [slot, frame] {
                slot.at(frame->activeSelf() ? Vec2{0, 460} : slotPlaces[SupplyDraw::singleSlot])
                    ->setLocalScale(frame->activeSelf() ? 1.7F : 1);
            });
        }
        addSlot(slot, gm, index);
    }
}

}  // namespace

// Puts the reveal together from back to front: the dimmed backdrop, the close area, the two
// openings, the cards, the keys and the skip box. The order of creation is the order of the
// children, so a new part belongs where its layer is.
void buildSupplyReveal(Object& popups, GameMnger& gm) {
    const auto panel = kit::screen(popups, "SupplyResult");
    gm.OBJ_SupplyResultMenu = panel;
    kit::image(panel, "Dusk", {}, {0, 0}, kit::screenSize).tint(kit::colors::night.withAlpha(0.45F));
    const auto layer = kit::group(panel, "RevealLayer");
    kit::twinkles(layer, {0, 400}, {660, 700}, 22);

    // It covers the whole screen, so a tap anywhere on it closes the reveal.
    const auto close =
        kit::group(panel, "Close", {0, 0}, kit::screenSize).onClick(gm, &ScreenExits::Close_SupplyShuffle);
    close.part<Button>().sink = 1;
    kit::blink(kit::label(close, "Caption", {0, -1010}, {1100, 100}, {64}), 0.45F);
    soundWhenShown(close, "fanfare");

    gm.OBJ_siverBoxOpenImg = addOpening(panel, "SilverBox", "shop/lid_silver", kit::colors::cyan);
    gm.OBJ_boxOpenImg = addOpening(panel, "GoldBox", "shop/lid_gold", kit::colors::gold);
    addSlots(panel, gm);

    const auto keys = kit::popIn(kit::panel(panel, "Keys", {0, -170}, {400, 130}, kit::GoldRow)).hide();
    // Both pictures lie at the same place, the plane's key before the drone's, with the amount
    // following them as a sibling.
    for (const char* key : {"icons/key_plane", "icons/key_drone"}) kit::icon(keys, key, {-110, 8}, 170);
    kit::label(keys, "Amount", {70, 0}, {200, 110}, {88});
    gm.OBJ_SupplyResultKey = keys;

    // The start-up moves this to the screen's right edge.
    const auto edge = kit::group(panel, "RightEdge", {kit::screenSize.x / 2, 0});
    // The field holds the whole edge group, so hiding it takes away the box and its caption
    // together.
    gm.OBJ_supplyShuffleSkipBtn = edge;
    // What is stored is the checkbox's first child, not the checkbox, while the click stays on the
    // checkbox itself.
    gm.IMG_supplyShuffleSkip =
        kit::checkbox(edge, "Skip", {-100, 1160}).onClick(gm, &SupplyDraw::Skip_SupplyShuffle).child(0);
    bindText(kit::label(edge, "Caption", {-380, 1160}, {400, 80}).right().part<Label>(), "economy.skip");
}

}  // namespace scene::economy
