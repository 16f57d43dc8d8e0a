/*
 * Builds the two pages of a craft's evolution: one that shows what the next grade brings and
 * costs, and the ceremony that plays afterwards. The pages are filled and switched by other code,
 * which finds their children by number as listed in the part enums, so new widgets belong behind
 * the listed ones. The confirm buttons lead to GameMnger, and the ceremony's light is an animation
 * computed from its progress alone.
 */
#include "core/game_mnger.h"
#include "hangar/hangar_texts.h"
#include "scene/screens/hangar/hangar.h"

namespace {

// Shared by the three confirm buttons and the discounted first one, which lie on top of each
// other, so one of them is meant to show at a time.
constexpr Vec2 confirmAt{0, -950}, confirmSize{620, 210};

/// Its children are those of NewSkillPart.
kit::Widget addNewSkillPanel(Object& parent, float y) {
    // Both pages use this panel, so a change in the order of its children affects both. The icon
    // is added after its plate and the burst after the icon, all three around the same centre.
    const kit::Widget panel = kit::panel(parent, "NewSkill", {0, y}, {1240, 190}, kit::Row);
    kit::label(panel, "Description", {95, 0}, {980, 160}, kit::Body).left();
    kit::panel(panel, "GradePlate", {-515, 0}, {150, 150}, kit::Plate);
    kit::icon(panel, {}, {-515, 0}, 124);
    kit::burst(panel, "Effect", {-515, 0}, 260);
    return panel;
}

/// The rule expects the price before the caption.
void addConfirmButton(Object& parent, std::string name, GameMnger& gm) {
    const kit::Widget button =
        kit::priceButton(parent, std::move(name), confirmAt, confirmSize, kit::Primary, "icons/gem");
    // In a price button the price is child 1. Moving it to 0 makes the caption child 1, so code
    // that handles these buttons must not use the kit's usual numbers.
    button.onClick(gm, &GameMnger::EvolveCheckGemBtn).child(1)->setSiblingIndex(0);
}

/// Its children are those of EvolveInfoPart.
void addEvolveInfo(Object& parent, GameMnger& gm) {
    auto& texts = gm.get<LocalizingMnger>();
    const kit::Widget page = kit::page(parent, "EvolveInfo");
    gm.OBJ_EvolveInfoMenu = page;

    kit::title(page, 1040);
    kit::label(page, "Grade", {-330, 800}, {440, 220}, {170});
    kit::pulse(kit::label(page, "NextGrade", {330, 800}, {440, 220}, {170}));
    kit::label(page, "MaxLevelCaption", {-330, -130}, {480, 100}, {60, kit::colors::sky});
    kit::label(page, "MaxLevel", {90, -130}, {200, 100}, {80});
    kit::label(page, "NextMaxLevel", {420, -130}, {200, 100}, {80, kit::colors::green});
    kit::heading(page, "NewSkillCaption", {0, -260}, 1240);
    addNewSkillPanel(page, -405);
    kit::heading(page, "RequiredCaption", {0, -565}, 1240);

    const kit::Widget bar = kit::group(page, "Pieces", {0, -665});
    kit::backFigures(kit::gauge(bar, "Gauge", {0, 0}, {900, 80}, kit::OrangeFill));
    kit::label(bar, "Count", {0, 0}, {800, 80});
    kit::iconButton(bar, "More", "icons/plus", {540, 0}, {116, 116}, kit::Confirm)
        .onClick(gm, &GameMnger::Go_SupplyShopPopup);
    kit::icon(bar, "icons/piece", {-520, 0}, 124);

    for (const char* name : {"Confirm", "ConfirmPlane", "ConfirmDrone"}) addConfirmButton(page, name, gm);
    // With the plane gone, the sign of evolution stands between the two drones.
    const kit::Widget emblem = kit::group(page, "DroneEmblem", {0, 260});
    kit::rays(emblem, {0, 0}, 560, kit::colors::cyan.withAlpha(0.6F));
    kit::bob(kit::icon(emblem, "icons/evolve", {0, 0}, 260));

    const kit::Widget gift = kit::priceButton(page, "ConfirmFirst", confirmAt, confirmSize, kit::Confirm, "icons/gem")
                                 .onClick(gm, &GameMnger::EvolveFreeBtn);
    gift.part<Button>().sink = 1;
    // This button keeps the kit's order, so child 1 is still the price. The price and the sticker
    // use the same gift constant and cannot disagree: a step of 300 gems with a gift of 100 would
    // show 200 and "-100".
    gift.child(1).text(std::to_string(planeGradeStep(0, false)->gems - GameMnger::firstEvolutionGift));
    kit::sticker(gift, "Discount", {300, 70}, 170).text(formatText("-{}", GameMnger::firstEvolutionGift));

    // The well is added this late so that the children before it keep their numbers. Its z of 1
    // sets it apart in depth from the labels at the same height.
    kit::panel(page, "MaxLevelWell", {0, -130}, {1240, 130}, kit::Well)->setLocalPosition({0, -130, 1});
    kit::icon(page, "icons/arrow", {0, 800}, 150);
    kit::icon(page, "icons/arrow", {255, -130}, 76);
    kit::shade(page, 60);
    texts.TXT_upgrade[UpgradeLabel::EarnHint] =
        kit::label(page, "EarnHint", {0, -1150}, {840, 120}, {44, kit::colors::sky});
    texts.TXT_upgrade[UpgradeLabel::LevelNotice] =
        kit::label(page, "LevelNotice", {0, -770}, {1240, 80}, {52, kit::colors::red});
}

/// Light gathers on the craft until it is hidden, then breaks.
void addTransformation(Object& parent, Vec2 at, float side) {
    constexpr float charge = 2.1F, afterglow = 0.7F;
    const kit::Widget self = kit::group(parent, "Transformation", at);
    kit::rays(self, {0, 0}, side * 1.5F).part<Image>().blend = Blend::Additive;
    kit::glow(self, {0, 0}, side * 2, Color::white);
    kit::image(self, "Ring", "ui/dial", {0, 0}, Vec2{side}).tint(kit::colors::cyan);
    kit::twinkles(self, {0, 0}, Vec2{side * 0.55F}, 14);
    // The five pieces must be added in the order of the enum in the pose below, which addresses
    // them by number.
    kit::burst(self, "Break", {0, 0}, side * 0.8F);

    const auto pose = [](Object& object, float share) {
        enum { Rays, Light, Ring, Twinkles, Break };
        // The share runs from 0 to 1 over 2.8 seconds, so the light breaks at 0.75. At 0.375 the
        // time is 1.05 and gathered is 0.5: the rays have an alpha of 0.25 and the light a scale
        // of 0.55.
        const float time = share * (charge + afterglow);
        const float gathered = clamp01(time / charge), faded = clamp01((time - charge) / afterglow);
        const bool broken = time >= charge;
        object.child(Rays).appearance.alpha = broken ? mix(1.F, 0.22F, faded) : gathered * gathered;
        object.child(Light).appearance.alpha = gathered * (1 - faded);
        object.child(Light).setLocalScale(0.3F + gathered * gathered);
        // The ring closes in five times, faster each time because gathered is squared. In each
        // round it shrinks from 1.8 towards 0.2 while it fades in.
        const float closing = std::fmod(gathered * gathered * 5, 1.F);
        object.child(Ring).setActive(!broken).setLocalScale(1.8F - 1.6F * closing);
        object.child(Ring).appearance.alpha = closing;
        object.child(Break).setActive(broken);
    };
    self->add<Animator>(Animation{.name = "Evolve", .duration = charge + afterglow, .pose = pose});
}

/// Its children are those of CeremonyPart.
void addCeremony(Object& parent, GameMnger& gm) {
    const kit::Widget page = kit::page(parent, "Ceremony");
    gm.OBJ_EvolveMenu = page;

    kit::shade(page, -420);
    kit::popIn(kit::label(page, "Title", {0, 1020}, {1340, 280}, {140})).part<Label>().wrap = false;
    kit::popIn(kit::heading(page, "MaxLevelCaption", {0, 780}, 1300).fontSize(64));
    // The arrow is a child of this label, so it pops in together with the old level.
    const kit::Widget before = kit::popIn(kit::label(page, "OldMaxLevel", {-330, 570}, {340, 200}, {150}));
    kit::icon(before, "icons/arrow", {310, 0}, 150);
    kit::label(page, "Counter", {330, 570}, {0, 0}, {230, kit::colors::green});
    addTransformation(kit::group(page, "PlaneEffect"), {0, -20}, 900);
    const kit::Widget drones = kit::group(page, "DroneEffect");
    // Both drones' lights share one group, so a single switch shows or hides the pair, as
    // PlaneEffect does for the plane.
    for (const float x : {-400.F, 400.F}) addTransformation(drones, {x, -265}, 520);
    kit::popIn(kit::heading(page, "NewSkillCaption", {0, -720}, 1300).fontSize(64).tint(kit::colors::gold));
    kit::popIn(addNewSkillPanel(page, -880));
}

}  // namespace

void buildEvolutionScreens(Object& parent, GameMnger& gm) {
    addEvolveInfo(parent, gm);
    addCeremony(parent, gm);
}
