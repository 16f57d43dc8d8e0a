// Three offers with a lobby icon each: the first-purchase reward, the time deal and the growth pack.

#include <numeric>

#include "core/game_mnger.h"
#include "economy/growth_pack.h"
#include "economy/shop.h"
#include "scene/screens/economy/economy.h"

namespace scene::economy {
namespace {

// Used for both the milestone rows and the advertised total, so the two can't drift apart. More
// than milestoneCount values would not compile, while fewer would leave the last milestones at 0.
constexpr std::array<int, GrowthPack::milestoneCount> growthGems{100, 100, 150, 150, 200, 200,
                                                                 250, 250, 300, 300, 400, 600};

// Every perk takes the same spot, so only one in a popup should be visible at a time.
kit::Widget addPerk(Object& popup, std::string name, Picture picture, std::string_view text) {
    const auto perk = kit::panel(popup, std::move(name), {0, -480}, {1000, 140}, kit::GoldRow);
    kit::icon(perk, picture, {-410, 0}, 116);
    bindText(kit::label(perk, "Text", {60, 0}, {800, 120}).part<Label>(), text);
    return perk;
}

// Row number, gem amount, both texts and the BTN_Collect entry share one index, so the order of
// growthGems is also the order of the milestones on screen.
void addMilestones(Object& popup, LocalizingMnger& texts, GrowthPack& pack) {
    // Rows are 180 high on a pitch of 196, which leaves 16 between them. The view of 1160 shows
    // just under six, and the rest are reached by scrolling.
    const kit::Grid grid{.count = GrowthPack::milestoneCount, .columns = 1, .pitch = {1200, 196}};
    const auto list = kit::scroll(popup, "List", {0, -365}, {1220, 1160}, grid.size());
    for (int milestone = 0; milestone < grid.count; ++milestone) {
        const int gems = growthGems[milestone];
        const auto row =
            kit::panel(list.child(0), formatText("Milestone{}", milestone + 1), grid[milestone], {1180, 180}, kit::Row);
        bindText(kit::label(row, "Goal", {-320, 0}, {470, 150}).left().part<Label>(),
                 texts.TXT_ShopGrowthPackList[milestone]);
        kit::amount(row, "Gems", "icons/gems", {80, 0}, {290, 110}).fontSize(66).text(std::to_string(gems));
        // The claim button is added later at the same spot and is larger, so the tick shows only
        // once that button is hidden.
        kit::icon(row, "icons/tick", {410, 0}, 100);
        // The amount is captured by value because it belongs to one turn of the loop, whereas the
        // pack is held by reference and must outlive the row.
        const auto claim = kit::button(row, "Claim", {410, 0}, {300, 130}, kit::Confirm).onClick([&pack, gems] {
            pack.Get_GrowthGem(gems);
        });
        bindText(claim.part<Label>(), texts.TXT_ShopGrowthPackReward[milestone]);
        // Nothing can be claimed straight after building; the pack reaches each button through
        // this array.
        pack.BTN_Collect[milestone] = claim.disabled();
    }
}

}  // namespace

// The popup's children are found by their position in FirstBuyPart, so adding, removing or
// reordering a direct child means changing that enum too.
void buildFirstPurchase(Object& popups, GameMnger& gm) {
    LocalizingMnger& texts = *gm.LocalMng;
    auto& shop = gm.get<Shop>();
    const auto popup =
        kit::popup(popups, "FirstPurchase", {1240, 1700}).onClose(gm, &RewardPopups::Close_ShopResultPopup);
    shop.OBJ_firstBuyReward = popup;
    const auto title = popup.title();
    bindText(title.part<Label>(), texts.TXT_FirstBuyReward[0]);

    // In the order of FirstBuyPart. The way to the shop covers the claim.
    const auto claim =
        kit::button(popup, "Claim", {0, -690}, {620, 170}).disabled().onClick(shop, &Shop::Get_FirstBuyReward);
    bindText(claim.part<Label>(), texts.TXT_FirstBuyReward[2]);
    // Four units larger each way than the claim button beneath it, so it reaches two units past
    // every edge and hides it completely.
    bindText(kit::button(popup, "ToShop", {0, -690}, {624, 174}).onClick(shop, &Shop::Go_ShopMenu).part<Label>(),
             texts.TXT_FirstBuyReward[3]);
    addPerk(popup, "NoBanner", "icons/no_advert", "economy.noBanner");
    // The popup made its title before the other parts, so the title is moved to its place here,
    // once the buttons and the first perk exist.
    title->setSiblingIndex(static_cast<int>(FirstBuyPart::Title));
    // Shares its place with the NoBanner perk, hence hidden at first.
    addPerk(popup, "Vip", "icons/crown_gold", "economy.vipThanks").hide();

    const auto pitch = kit::panel(popup, "Pitch", {0, 510}, {1120, 460}, RedCard);
    showcase(pitch, {"icons/gift", "icons/gems", "icons/coins"}, {-290, 0}, 290);
    bindText(kit::label(pitch, "Text", {260, 0}, {520, 400}, {58}).part<Label>(), texts.TXT_FirstBuyReward[1]);

    const Shop::Gift& gift = Shop::firstPurchaseGift;
    // Both kinds of key show the same gift.keys, so a change to that number alters two tiles.
    const std::pair<const char*, int> contents[] = {{"icons/gem_bag", gift.gems},       {"icons/coin_bag", gift.coins},
                                                    {"icons/energy_pack", gift.energy}, {"icons/key_plane", gift.keys},
                                                    {"icons/key_drone", gift.keys},     {"icons/stones", gift.stones}};
    // Six goods in three columns make two rows. Tiles of 320 by 296 on this pitch leave 20 between
    // them both ways.
    const kit::Grid grid{.count = std::size(contents), .columns = 3, .pitch = {340, 316}, .centre = {0, -66}};
    // The first three places get the violet tile and the other three the plain one.
    for (int place = 0; const auto& [picture, amount] : contents) {
        kit::rewardTile(popup, "Goods", picture, grid[place], {320, 296}, place < 3 ? kit::VioletTile : kit::Tile)
            .text(std::to_string(amount));
        ++place;
    }

    const auto icon = offerIcon(LobbySide::Right, "FirstPurchaseIcon", "icons/chest_gold", "economy.gift")
                          .onClick(shop, &Shop::Go_FirstBuyReward);
    // Fetched before the glow is added and moved, because that shifts the children and child 2
    // might then be another part.
    const auto badge = icon.child(2);
    // The glow goes to its place first and the badge second; the other way round, inserting the
    // glow could push the badge off its index.
    kit::rays(icon, {0, 6}, 280).hide()->setSiblingIndex(static_cast<int>(FirstBuyIconPart::Glow));
    badge->setSiblingIndex(static_cast<int>(FirstBuyIconPart::Badge));
    shop.OBJ_firstBuyIcon = icon;
}

// Both countdown labels, the one in the popup and the one on the lobby icon, are handed to the
// shop, which must keep them in step.
void buildTimeDeal(Object& popups, GameMnger& gm) {
    LocalizingMnger& texts = *gm.LocalMng;
    auto& shop = gm.get<Shop>();
    const auto popup = kit::popup(popups, "TimeDeal", {1200, 1600}).onClose(shop, &Shop::Close_TimeDeal);
    shop.OBJ_TimedealMenu = popup;
    bindText(popup.title().part<Label>(), texts.TXT_ShopTimeDeal[0]);

    const auto card = kit::panel(popup, "Offer", {0, 270}, {1080, 840}, RedCard);
    showcase(card, {"icons/gem_chest", "icons/gems", "icons/gems", "icons/gem_bag", "icons/gem_bag"}, {0, 70}, 440);
    // The amount is put into the translated pattern inside the function, so every call uses the
    // wording that tr gives at that moment.
    followText(kit::label(card, "Amount", {0, -300}, {960, 170}, {130, kit::colors::gold}).part<Label>(),
               [] { return formatText(tr("economy.gemPack"), Shop::timeDealGems); });
    followText(kit::pulse(kit::sticker(card, "Value", {400, 290}, 250).fontSize(52)).part<Label>(), texts.STR_shop[6]);

    bindText(kit::label(popup, "Warning", {0, -260}, {1060, 170}, {48, kit::colors::sky}).part<Label>(),
             texts.TXT_ShopTimeDeal[1]);
    bindText(kit::label(popup, "TimeLeft", {-270, -430}, {460, 90}).right().part<Label>(), texts.TXT_ShopTimeDeal[2]);
    shop.Txt_TimedealTimer = timerPill(popup, {200, -430}, 420);
    buyButton(popup, Product::timeDeal, wordsOf(popup.title()), {0, -630}, {640, 180}, kit::Primary);

    const auto icon =
        offerIcon(LobbySide::Right, "TimeDealIcon", "icons/sale", "economy.deal").onClick(shop, &Shop::Go_TimeDeal);
    kit::pulse(icon.child(0), 0.1F);
    shop.Txt_TimedealIconTimer = iconTimer(icon);
    // The icon starts hidden, and the shop brings it up through this member.
    shop.OBJ_TimedealIcon = icon.hide();
}

// The offer card sells the pack and the list below pays it out. Prices aside, the numbers in both
// come from growthGems.
void buildGrowthPack(Object& popups, GameMnger& gm) {
    LocalizingMnger& texts = *gm.LocalMng;
    auto& pack = gm.get<GrowthPack>();
    const auto popup = kit::popup(popups, "GrowthPack", {1300, 2000}).onClose(gm, &ScreenExits::Close_ShopGrowthPack);
    pack.OBJ_GrowthPackMenu = popup;
    bindText(popup.title().part<Label>(), texts.TXT_ShopGrowthPack[0]);

    const auto card = kit::panel(popup, "Offer", {0, 570}, {1180, 640}, GreenCard);
    showcase(card, {"icons/growth", "icons/gems", "icons/gem_bag"}, {-340, 0}, 280);
    const auto pitch = kit::group(card, "Pitch", {240, 100});
    // The texts have a group of their own beside the buy button, so the pack can switch either one
    // without touching the other.
    const auto info = kit::group(pitch, "Info");
    bindText(kit::label(info, "Promise", {0, 136}, {620, 100}, {40}).part<Label>(), texts.TXT_ShopGrowthPack[1]);
    bindText(kit::label(info, "Before", {0, 56}, {620, 60}, {46, kit::colors::sky}).part<Label>(),
             texts.TXT_ShopGrowthPack[2]);
    // Sums the milestone rows: 900 for the first six, 1100 for the next four and 1000 for the last
    // two give 3000.
    kit::amount(info, "Total", "icons/gem", {20, -36}, {480, 130})
        .fontSize(120)
        .tint(kit::colors::gold)
        .text(std::to_string(std::reduce(growthGems.begin(), growthGems.end())));
    bindText(kit::label(info, "After", {0, -130}, {620, 60}, {46, kit::colors::sky}).part<Label>(),
             texts.TXT_ShopGrowthPack[3]);
    pack.OBJ_GrowthPackInfo = info;
    pack.OBJ_BuyGrowthPack =
        buyButton(pitch, Product::growthPack, wordsOf(popup.title()), {0, -290}, {520, 160}, kit::Primary);
    addMilestones(popup, texts, pack);

    // The chain ends in child 2, so the member holds that part of the icon and not the icon
    // itself. Switching it leaves the icon in the lobby.
    pack.OBJ_GrowthPackAlarm = offerIcon(LobbySide::Left, "GrowthIcon", "icons/growth", "economy.growth")
                                   .onClick(gm, &GameMnger::Go_ShopGrowthPack)
                                   .child(2);
}

}  // namespace scene::economy
