/*
 * Builds the shop page that sells gems and coins, along with the banners for packs and for offers
 * that open elsewhere. The cards share a few helpers: banner() lays the face and the showcase as
 * the first two children, and what follows is found by position. Amounts come from the constants
 * in PackOffers, Shop and GemShop, so the page shows the figures the rules hold. Real purchases go
 * through buyButton() with a Product, while coins are paid for in gems.
 */
#include "core/game_mnger.h"
#include "daily/daily_texts.h"
#include "economy/shop.h"
#include "scene/kit/redraw.h"
#include "scene/screens/economy/economy.h"

namespace scene::economy {
namespace {

// A pack's amount is also what its price is worked out from and what the purchase is called with,
// so there is no separate pack number.
constexpr std::array coinPacks{10000, 50000, 100000};
constexpr Vec2 bannerGoods{210, 220};

/// A card across the page. Child 0 is its face, child 1 its showcase.
kit::Widget banner(Object& page, std::string name, float height, kit::Skin skin, std::initializer_list<Picture> heap) {
    const auto self = shelf(page, std::move(name), height);
    kit::panel(self, "Face", {0, 0}, self->size, skin);
    // The heap scales with the card: 0.56 of the height is about 314 on a pack of 560 and 190 on
    // an entrance of 340.
    showcase(self, heap, {-440, 0}, height * 0.56F);
    return self;
}

kit::Widget bannerTitle(Object& card) {
    // Measured from the top edge, so it suits both heights: y = 200 on a card of 560, y = 90 on
    // one of 340.
    return kit::label(card, "Name", {230, card.size.y / 2 - 80}, {820, 100}, {76, kit::colors::gold});
}

// Three places centred under the title at x = 230. At a pitch of 236, tiles 210 wide leave 26
// between them.
Vec2 bannerPlace(int index) { return {230 + kit::spread(index, 3, 236), 15}; }

// The title is passed along so that the purchase goes by the words on the banner, not by a second
// copy of them.
kit::Widget bannerBuyButton(Object& card, Product product, kit::Widget title) {
    return buyButton(card, product, wordsOf(title), {230, -185}, {520, 130}, kit::Primary);
}

void addLimitedPack(Object& page, GameMnger& gm) {
    const auto card = banner(page, "SpecialPack", 560, RedCard, {"icons/chest_gold", "icons/gems", "icons/coin_bag"});
    gm.OBJ_ShopSpecial_pack = card;
    const auto title = bannerTitle(card);
    followText(title.part<Label>(), gm.LocalMng->STR_shop[5]);
    goods(card, "icons/gems", PackOffers::limitedPurse.gems, bannerPlace(0), bannerGoods);
    goods(card, "icons/coins", PackOffers::limitedPurse.coins, bannerPlace(1), bannerGoods);
    const auto days = kit::rewardTile(card, "Days", "icons/premium", bannerPlace(2), bannerGoods, kit::DarkTile);
    // This tile holds a phrase instead of a number: the text gets a smaller font and a box 96
    // high, and the picture shrinks and moves up to clear it.
    days.child(0).at({0, -56}).fontSize(38)->size.y = 96;
    days.child(1).at({0, 46})->size = {110, 110};
    bindText(days.part<Label>(), gm.LocalMng->TXT_premium[10]);
    followText(kit::tag(card, "Value", {-440, -205}, {380, 76}).turned(4).part<Label>(), gm.LocalMng->STR_shop[6]);
    bannerBuyButton(card, Product::special, title);
}

kit::Widget addSeasonalPack(Object& page, std::string name, kit::Skin skin, Picture emblem, Product product,
                            Shop::Hamper hamper, Picture extra) {
    // Hidden at first; the Shop receives the card and can show it in season.
    const auto card = banner(page, std::move(name), 560, skin, {"icons/gift", emblem, emblem}).hide();
    // In the order of SeasonalPackPart.
    kit::label(card, "Dates", {-440, -215}, {440, 70}, kit::Small);
    // Added after the dates, because the Shop finds these parts by position; a new part in between
    // would shift those behind it.
    const auto title = bannerTitle(card);
    goods(card, "icons/gems", hamper.gems, bannerPlace(0), bannerGoods);
    goods(card, "icons/coins", hamper.coins, bannerPlace(1), bannerGoods);
    // The hamper gives just a number for its third item, so the caller has to pass the picture
    // that fits: stones at Christmas, medals at New Year.
    goods(card, extra, hamper.extra, bannerPlace(2), bannerGoods);
    bannerBuyButton(card, product, title);
    return card;
}

/// A banner that leads to a pop-up. Children 2 to 4 are its name, its pitch and its button.
kit::Widget addEntrance(Object& page, std::string name, kit::Skin skin, std::initializer_list<Picture> heap,
                        std::function<void()> open) {
    // The banner takes children 0 and 1, which makes the three parts added here 2, 3 and 4.
    const auto card = banner(page, std::move(name), 340, skin, heap);
    bannerTitle(card).fontSize(66);
    kit::label(card, "Pitch", {60, -52}, {480, 170}, kit::Small);
    kit::button(card, "Open", {480, -60}, {330, 130}, kit::Secondary).onClick(std::move(open));
    return card;
}

void addEntrances(Object& page, GameMnger& gm) {
    // Child positions within an entrance: Name starts at 2 behind the face and the showcase, so
    // Pitch is 3 and Open is 4. They must follow the order in addEntrance().
    enum { Name = 2, Pitch, Open };
    LocalizingMnger& texts = *gm.LocalMng;
    auto& shop = gm.get<Shop>();

    const auto beginner =
        addEntrance(page, "BeginnerOffer", GoldCard, {"planes/plane6", "drones/drone6", "drones/drone6"}, [&gm] {
            // The shop is left for the lobby first, and only then does the beginner's offer open.
            gm.Go_Lobby();
            gm.Go_ShopBeginner();
        });
    followText(beginner.child(Name).part<Label>(), texts.STR_shop[7]);
    bindText(beginner.child(Pitch).part<Label>(), "economy.pairPack");
    followText(beginner.child(Open).part<Label>(), texts.STR_dailyMission[DailyText::Go]);
    // The check hangs on the page and not on the card, because a card that has hidden itself would
    // no longer be shown and so could not bring itself back. Whenever the page appears, the card
    // is on unless the pair is owned.
    page.add<kit::Redraw>(kit::Redraw::OnShow,
                          [beginner] { beginner->setActive(!PackOffers::pairOwned(PackOffers::beginnerCraft)); });

    const auto custom =
        addEntrance(page, "CustomOffer", BlueCard, {"icons/chest_blue", "icons/piece", "icons/piece_drone"},
                    [&shop] { shop.Go_CustomPackageMenu(); });
    bindText(custom.child(Name).part<Label>(), texts.TXT_ShopCustom[1]);
    bindText(custom.child(Pitch).part<Label>(), texts.TXT_ShopCustom[4]);
    bindText(custom.child(Open).part<Label>(), texts.TXT_ShopCustom[0]);

    // The only entrance whose card the Shop keeps a reference to; the assignment follows below.
    const auto stones = addEntrance(page, "StoneOffer", GreenCard, {"icons/stones", "icons/stone", "icons/coins"},
                                    [&shop] { shop.Go_StonePackageMenu(); });
    bindText(stones.child(Name).part<Label>(), texts.TXT_ShopStonePack[0]);
    bindText(stones.child(Pitch).part<Label>(), texts.TXT_ShopStonePack[3]);
    bindText(stones.child(Open).part<Label>(), texts.TXT_ShopStonePack[1]);
    shop.OBJ_StonePackageShopMenu = stones;
}

constexpr Vec2 packPitch{466, 580};
constexpr Vec2 packButtonAt{0, -190}, packButtonSize{380, 124};

kit::Widget packCard(Object& parent, std::string name, Vec2 at, kit::Skin skin, int amount,
                     std::initializer_list<Picture> heap) {
    // The pitch less 18 gives a card of 448 by 562, which leaves 18 between neighbours both ways.
    const auto card = kit::panel(parent, std::move(name), at, packPitch - 18.F, skin);
    showcase(card, heap, {0, 45}, 230);
    kit::label(card, "Amount", {0, 216}, {400, 90}, {78}).text(std::to_string(amount));
    return card;
}

void addGemPacks(Object& page, GameMnger& gm) {
    // One heap per gem pack, read by the same index, so a pack added to GemShop::gemPacks needs a
    // heap here too.
    const std::initializer_list<Picture> heaps[] = {
        {"icons/gem"},
        {"icons/gems"},
        {"icons/gem_bag"},
        {"icons/gem_bag", "icons/gems", "icons/gems"},
        {"icons/gem_chest", "icons/gem", "icons/gems"},
        {"icons/gem_chest", "icons/gems", "icons/gems", "icons/gem_bag", "icons/gem_bag"}};
    const kit::Grid grid{.count = GemShop::gemPacks.size(), .columns = 3, .pitch = packPitch};
    // The shelf takes its height from the grid, so it grows when the packs need another row.
    const auto packs = shelf(page, "GemPacks", grid.size().y, &gm.LocalMng->TXT_shop[10]);
    for (int pack = 0; pack < grid.count; ++pack) {
        const int gems = GemShop::gemPacks[pack];
        const auto card = packCard(packs, formatText("Gems{}", pack + 1), grid[pack], BlueCard, gems, heaps[pack]);
        const auto plate = kit::panel(card, "Note", {0, -92}, {400, 64}, kit::Pill);
        Label& note = kit::label(plate, "Text", {0, 0}, {370, 64}, {40}).part<Label>();
        // The first GemShop::doubledGemPacks packs have a note of their own each; the rest share
        // the text that the limited pack wears on its tag.
        pack < GemShop::doubledGemPacks ? bindText(note, gm.LocalMng->TXT_shopGem[pack])
                                        : followText(note, gm.LocalMng->STR_shop[6]);
        // The gem products have to be consecutive and in the order of gemPacks: the third pack,
        // index 2, sells Product::gem1 + 2. The name is a function, so it is put together in the
        // language of the moment.
        buyButton(
            card, Product::gem1 + pack, [gems] { return formatText(tr("economy.gemPack"), gems); }, packButtonAt,
            packButtonSize);
    }
}

void addCoinPacks(Object& page, GameMnger& gm) {
    const std::initializer_list<Picture> heaps[] = {
        {"icons/coins"}, {"icons/coin_bag"}, {"icons/coin_chest", "icons/coins", "icons/coin_bag"}};
    const auto packs = shelf(page, "CoinPacks", packPitch.y, &gm.LocalMng->TXT_shop[11]);
    // std::ssize is signed, so the comparison with the int counter mixes no signs.
    for (int pack = 0; pack < std::ssize(coinPacks); ++pack) {
        const int coins = coinPacks[pack];
        const auto card = packCard(packs, formatText("Coins{}", pack + 1), {kit::spread(pack, 3, packPitch.x), 0},
                                   GoldCard, coins, heaps[pack]);
        // An ordinary button instead of buyButton(), since no store product is involved: the gem
        // icon and the price say what it costs. The price is worked out once, when the page is
        // built.
        kit::button(card, "Buy", packButtonAt, packButtonSize, kit::Secondary, "icons/gem")
            .text(std::to_string(GemShop::coinPackPrice(coins)))
            .onClick([coins] { GemShop::Buy_Coins(coins); });
    }
}

}  // namespace

// Gems and coins come last: a player who has run short arrives at the foot of the list.
void buildGemPage(Object& shop, GameMnger& gm) {
    // The calls below run in the order the shelves take on the page, so swapping two of them
    // rearranges the shop.
    const auto page = shopPage(shop, "GemPage");
    gm.OBJ_ShopMenu_Gem = page;
    giftShelf(page, FreeRewards::Gems, gm.LocalMng->TXT_FreeShopReward[0]);
    // Both seasonal packs are built whatever the date and start hidden; the Shop keeps a reference
    // to each.
    gm.get<Shop>().OBJ_ChristmasPackage = addSeasonalPack(page, "ChristmasPack", GreenCard, "icons/snowflake",
                                                          Product::christmasPack, Shop::christmasPack, "icons/stones");
    gm.get<Shop>().OBJ_NewYearPackage = addSeasonalPack(page, "NewYearPack", VioletCard, "icons/firework",
                                                        Product::newYearPack, Shop::newYearPack, "icons/medal");
    addLimitedPack(page, gm);
    addEntrances(page, gm);
    addGemPacks(page, gm);
    addCoinPacks(page, gm);
}

}  // namespace scene::economy
