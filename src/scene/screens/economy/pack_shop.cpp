// The packs' swipeable cards, and the hangar's buttons that sell the same craft one by one.

#include <utility>

#include "core/game_mnger.h"
#include "frontend/widgets/drag_snapper.h"
#include "hangar/hangar_texts.h"
#include "scene/kit/redraw.h"
#include "scene/screens/economy/economy.h"
#include "scene/sounds.h"

namespace scene::economy {
namespace {

constexpr Vec2 packCardSize{1160, 1760};
// Cards are 1160 wide, so neighbours stand 40 apart. The width of the scrolled row is worked out
// from the same pitch.
constexpr float packCardPitch = 1200;
constexpr Vec2 purseTile{330, 290};

/// Child 0 is the card's face, on which its art goes; child 1 is its title.
kit::Widget packFrame(Object& list, std::string name, kit::Skin skin) {
    const auto card = kit::group(list, std::move(name), {0, 0}, packCardSize);
    const auto face = kit::panel(card, "Face", {0, 0}, packCardSize, skin);
    kit::rays(face, {0, 350}, 1120, Color::white.withAlpha(0.7F));
    kit::twinkles(face, {0, 350}, {480, 340}, 10);
    kit::panel(face, "Ribbon", {0, 830}, {1000, 160}, kit::GoldRibbon);
    // Placed on the card and not on the face, after it, which makes it child 1 and draws it over
    // the ribbon.
    kit::label(card, "Title", {0, 844}, {820, 104}, {80});
    return card;
}

/// A grade mark sets its own size, which is meant for lettering twice as large as this.
kit::Widget craftLine(Object& card, float x) {
    // Scaled by 0.46, the box of 1120 is about 515 wide and the lettering of 130 about 60 high.
    // Two lines at x -270 and 270 therefore fit side by side, with about 25 between them.
    const auto line = kit::label(card, "Craft", {x, -135}, {1120, 260}, {130});
    line->setLocalScale(0.46F);
    return line;
}

// The purse is a function and not a value, as it is asked again at every step and a bonus that
// starts or ends shows while the card is open. The redraw copies the function, so a caller may
// pass a temporary.
void addPurse(Object& card, const std::function<Purse()>& purse) {
    const auto gems = kit::rewardTile(card, "Gems", "icons/gem_bag", {-190, -400}, purseTile, kit::DarkTile);
    const auto coins = kit::rewardTile(card, "Coins", "icons/coin_bag", {190, -400}, purseTile, kit::DarkTile);
    card.add<kit::Redraw>(kit::Redraw::EveryStep, [=] {
        gems.part<Label>().setNumber(purse().gems);
        coins.part<Label>().setNumber(purse().coins);
    });
}

// Sells a plane and a drone of the same craft number together. The direct children of the card are
// reached by index, so keep the order in which they are added.
kit::Widget addPairPack(Object& list, std::string name, kit::Skin skin, int craft, Product product, Purse purse) {
    const auto card = packFrame(list, std::move(name), skin);
    formation(card.child(0), craft, {0, 360}, 0.86F);
    kit::stripe(card.child(0), "Names", {0, -140}, {1140, 140});
    craftLine(card, -270);
    craftLine(card, 270);

    // The factor and its caption share this group, so one switch shows or hides both.
    const auto bonus = kit::group(card, "Bonus").hide();
    kit::pulse(kit::sticker(bonus, "Factor", {440, -320}, 210)
                   .text(formatText("X{}", PackOffers::packBonusFactor))
                   .fontSize(84));
    bindText(kit::label(bonus, "Pitch", {0, -596}, {1060, 80}, {48, kit::colors::gold}).part<Label>(),
             GM->LocalMng->TXT_shop[22]);
    // The base purse is captured by value and the bonus worked out anew on each call, so bonuses
    // never pile up.
    addPurse(card.child(0), [purse] { return GM->withPackBonus(purse); });

    const auto test =
        kit::button(card, "TestFlight", {-320, -740}, {400, 160}, kit::Secondary).fontSize(54).onClick([craft] {
            GM->GameStart_TestPlayPack(craft);
        });
    followText(test.part<Label>(), GM->LocalMng->STR_upgrade[UpgradeText::TestFlight]);
    buyButton(card, product, wordsOf(card.child(PackCardPart::Title)), {220, -740}, {600, 180}, kit::Primary);
    return card;
}

// Holds two pairs, heroCraft and hero2Craft, and starts hidden. The pill lies on the face but its
// countdown on the card, which makes the countdown child 2, right after the title.
kit::Widget addPackS(Object& list, LocalizingMnger& texts) {
    const auto card = packFrame(list, "HeroPackS", RedCard).hide();
    const auto face = card.child(0);
    followText(card.child(PackCardPart::Title).part<Label>(), [&texts] { return texts.STR_shop[4] + " S"; });
    kit::panel(face, "Pill", {0, -600}, {820, 84}, kit::Pill);
    kit::label(card, "Countdown", {0, -600}, {780, 76}, {48, kit::colors::gold});

    formation(face, PackOffers::heroCraft, {-190, 510}, 0.54F);
    formation(face, PackOffers::hero2Craft, {190, 190}, 0.54F);
    kit::stripe(face, "Names", {0, -140}, {1140, 200});
    // Makes four lines: planes on the left and drones on the right, with heroCraft at y -88 above
    // hero2Craft at -178. The position set here replaces the one craftLine gave.
    for (const CraftKind kind : craftKinds) {
        for (const int craft : {PackOffers::heroCraft, PackOffers::hero2Craft}) {
            const auto line = craftLine(face, 0).at(
                {kind == CraftKind::Plane ? -270 : 270, craft == PackOffers::heroCraft ? -88 : -178});
            followText(line.part<Label>(), [&texts, kind, craft] {
                return texts.STR_playerGrade[PackOffers::heroSGrade] + craftName(kind, craft);
            });
        }
    }
    followText(kit::sticker(face, "Value", {400, 590}, 260).fontSize(52).part<Label>(), texts.STR_shop[6]);
    // Shown as it stands, without withPackBonus, unlike the purses of the pair packs.
    addPurse(face, [] { return PackOffers::heroSPurse; });
    buyButton(card, Product::heroS, wordsOf(card.child(PackCardPart::Title)), {0, -750}, {700, 180}, kit::Primary);
    return card;
}

/// Closes the row of cards up when one has been sold.
void lineUpCards(DragSnapper& snapper) {
    // Only active cards count and take a place, so a hidden one leaves no gap. Each card after the
    // first widens the row by one pitch: three cards need the screen width plus 2400.
    Object& row = snapper.scrollRect->content();
    const int count =
        static_cast<int>(std::ranges::count_if(row.children(), [](const auto& card) { return card->activeSelf(); }));
    const float width = kit::screenSize.x + packCardPitch * static_cast<float>(std::max(count - 1, 0));
    // Stays at 1 when every card is hidden, so the page count never falls to zero.
    snapper.itemCount = std::max(count, 1);
    // This runs at every step, so the scroll goes back to the start only when the width has
    // changed. Resetting it each time would undo the player's swipe.
    if (std::exchange(row.size.x, width) != width) snapper.scrollRect->setPosition(0);
    for (int place = 0; const auto& card : row.children()) {
        if (card->activeSelf())
            card->setLocalPosition({kit::spread(place++, count, packCardPitch), card->localPosition().y, 0});
    }
}

void addPager(Object& menu, DragSnapper& snapper) {
    const auto previous =
        kit::iconButton(menu, "Previous", "icons/back", {-330, -1040}).onClick(snapper, &DragSnapper::PreviousSnap);
    const auto next =
        kit::iconButton(menu, "Next", "icons/next", {330, -1040}).onClick(snapper, &DragSnapper::NextSnap);
    // Label and snapper are captured by reference below, so both must live as long as the menu's
    // redraw.
    Label& page = kit::label(menu, "Page", {0, -1040}, {300, 90}, {64}).part<Label>();
    menu.add<kit::Redraw>(kit::Redraw::EveryStep, [=, &page, &snapper] {
        // Comes first because it updates itemCount, on which the page number and both arrows
        // depend.
        lineUpCards(snapper);
        // The snapper counts from zero and the player from one: the second of three cards reads
        // "2/3". With a single card the number and both arrows disappear.
        const int shown = snapper.GetCurrentitemCount() + 1;
        page.format("{}/{}", shown, snapper.itemCount);
        page.object().setActive(snapper.itemCount > 1);
        previous->setActive(shown > 1);
        next->setActive(shown < snapper.itemCount);
    });
}

void addPackIcon(GameMnger& gm) {
    const auto icon =
        offerIcon(LobbySide::Right, "PacksIcon", "icons/plane", "economy.packs").onClick(gm, &GameMnger::Go_InappPlane);
    // Placed first so that it lies behind the picture. This moves the other children up by one, so
    // the bonus group is put in its place only afterwards.
    kit::rays(icon, {0, 6}, 230)->setSiblingIndex(0);
    const auto bonus = kit::group(icon, "Bonus").hide();
    kit::pulse(kit::sticker(bonus, "Factor", {-84, 16}, 96).text(formatText("X{}", PackOffers::packBonusFactor)));
    // The timer belongs to the bonus group and disappears along with it.
    iconTimer(bonus);
    bonus->setSiblingIndex(static_cast<int>(PackIconPart::Bonus));
    gm.OBJ_HeroPackIcon = icon;
}

void addSingleCraftButtons(GameMnger& gm) {
    for (const CraftKind kind : craftKinds) {
        const bool planes = kind == CraftKind::Plane;
        for (int craft = PackOffers::beginnerCraft; craft <= PackOffers::heroCraft; ++craft) {
            // The lock screens must already exist, with their pack children in craft order from
            // LockPart::FirstPack on.
            Object& offer = (planes ? gm.OBJ_PlayerLockUI : gm.OBJ_droneLockUI)
                                ->child(static_cast<int>(LockPart::FirstPack) + craft - PackOffers::beginnerCraft);
            // Products run against the craft numbers: heroCraft gets the first one, apollo or
            // argos, and each lower craft the next. Reordering those enumerators would sell the
            // wrong craft.
            const Product product = (planes ? Product::apollo : Product::argos) + (PackOffers::heroCraft - craft);
            buyButton(offer, product, [kind, craft] { return craftName(kind, craft); }, {495, -880}, {350, 160});
        }
    }
    // Kept as a function because each unlock needs a new effect: it dresses the object it is given
    // and then schedules that object's removal.
    gm.Eff_UnlockNewPlane = [](Object& self) {
        self.name = "Unlocked";
        kit::burst(self, "Burst", {0, 0}, 700).show();
        confetti(self, {0, -200});
        soundWhenShown(self, "fanfare");
        self.destroy(3);
    };
}

}  // namespace

void buildPackShop(Object& popups, GameMnger& gm) {
    const auto menu = kit::cover(popups, "PackShop", 0.9F);
    gm.OBJ_SwipeHeroMenu = menu;
    bindText(kit::title(menu, 1060).part<Label>(), gm.LocalMng->TXT_shop[17]);
    kit::closeButton(menu, {620, 1060}).onClick(gm, &ScreenExits::Close_ShopHero);

    // The hangar leads here even when no pack is left.
    const auto noneLeft = kit::label(menu, "NoneLeft", {0, 0}, {1000, 300}, kit::Heading);
    bindText(noneLeft.part<Label>(), "economy.allPacksOwned");

    const Vec2 view{kit::screenSize.x, 1920};
    const auto list = kit::scroll(menu, "Cards", {0, -20}, view, view, Axis::Horizontal);
    const auto row = list.child(0);
    // The cards are created in the order in which they are swiped, beginning with the S pack.
    gm.OBJ_ShopHeroMenu3 = addPackS(row, *gm.LocalMng);
    gm.OBJ_ShopHeroMenu =
        addPairPack(row, "HeroPack", VioletCard, PackOffers::heroCraft, Product::hero1, PackOffers::heroPurse);
    gm.OBJ_ShopHeroMenu2 =
        addPairPack(row, "HeroPack2", BlueCard, PackOffers::hero2Craft, Product::hero2, PackOffers::heroPurse);
    gm.OBJ_ShopBegiMenu = addPairPack(row, "BeginnerPack", GreenCard, PackOffers::beginnerCraft, Product::beginner,
                                      PackOffers::beginnerPurse);
    // The icon is looked up when the menu is shown and not now, since addPackIcon sets it only
    // further down. The menu must not be shown before this function has finished.
    menu->add<kit::Redraw>(kit::Redraw::OnShow,
                           [noneLeft, &gm] { noneLeft->setActive(!gm.OBJ_HeroPackIcon->activeSelf()); });

    auto& snapper = list->add<DragSnapper>();
    snapper.scrollRect = list;
    // With coasting off, the row doesn't glide on after a swipe, and the snapper alone settles it
    // on a card.
    snapper.scrollRect->coasts = false;
    // Counts hidden cards as well; lineUpCards corrects it at the first redraw.
    snapper.itemCount = row->childCount();
    snapper.curve = Ease::OutCubic;
    addPager(menu, snapper);

    addPackIcon(gm);
    addSingleCraftButtons(gm);
}

}  // namespace scene::economy
