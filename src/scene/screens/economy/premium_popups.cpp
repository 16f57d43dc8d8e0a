/*
 * Builds the premium membership's lobby icons, its pop-up and the notice shown when it ends.
 * buildPremium is the entry point: it looks up two existing lobby objects, then runs the three
 * builders in turn. The builders leave most of their visible state hidden and store the widgets in
 * GameMnger and Shop fields, through which code elsewhere shows, hides and fills them. Texts are
 * mostly bound by index into TXT_premium, so the order of that table is part of the contract.
 */
#include "core/game_mnger.h"
#include "economy/shop.h"
#include "scene/screens/economy/economy.h"

namespace scene::economy {
namespace {

void addBenefits(Object& popup, LocalizingMnger& texts) {
    // The text member is an index into TXT_premium, not a count or an amount; the last entry jumps
    // to 12 because the benefits' texts are not all adjacent in the table.
    struct Benefit {
        const char* picture;
        int text;
    };
    constexpr Benefit benefits[] = {{"icons/gems", 2}, {"icons/coins", 3}, {"icons/energy", 4},
                                    {"icons/bomb", 5}, {"icons/heart", 6}, {"icons/magnet", 12}};
    bindText(kit::heading(popup, "Daily", {0, 330}, 1160).part<Label>(), texts.TXT_premium[1]);
    // Six benefits in two columns make three rows. With panels of 584 by 156, the pitch leaves
    // gaps of 16 across and 14 down.
    const kit::Grid grid{.count = std::size(benefits), .columns = 2, .pitch = {600, 170}, .centre = {0, 25}};
    for (int place = 0; const auto& [picture, text] : benefits) {
        // Only places 0 and 1, the gems and the coins, get the gold skin.
        const auto row = kit::panel(popup, "Benefit", grid[place], {584, 156}, place < 2 ? kit::GoldRow : kit::Row);
        kit::icon(row, picture, {-210, 0}, 124);
        bindText(kit::label(row, "Text", {70, 0}, {400, 140}, {48}).left().part<Label>(), texts.TXT_premium[text]);
        ++place;
    }
}

// Here label is an index into TXT_premium, used twice: for the large text on the card and for the
// wording handed to the buy button, so the two cannot disagree.
kit::Widget addTerm(Object& popup, std::string name, float x, kit::Skin skin, Product product, int label) {
    LocalizingMnger& texts = *GM->LocalMng;
    const auto card = kit::panel(popup, std::move(name), {x, -470}, {584, 420}, skin);
    const auto days = kit::label(card, "Days", {0, 125}, {520, 110}, {88});
    bindText(days.part<Label>(), texts.TXT_premium[label]);
    // The wording is put together when the lambda is called, from whatever the labels hold then.
    // It keeps a reference to texts, which must outlive the button, but its own copy of the index.
    buyButton(
        card, product, [&texts, label] { return texts.STR_premium + " " + texts.TXT_premium[label]->text(); },
        {0, -115}, {480, 140}, product == Product::premium30 ? kit::Primary : kit::Confirm);
    return card;
}

void addTerms(Object& popup, LocalizingMnger& texts) {
    // Cards 584 wide centred at -300 and 300 span -592 to -8 and 8 to 592, which leaves a gap of
    // 16 in the middle.
    const auto week = addTerm(popup, "Week", -300, BlueCard, Product::premium7, PremiumMembership::weekLabel);
    kit::icon(week, "icons/premium", {0, 16}, 110);
    const auto month = addTerm(popup, "Month", 300, VioletCard, Product::premium30, PremiumMembership::monthLabel);
    // The figure comes from the PremiumMembership constant, so a change to the bonus there reaches
    // the card without an edit here.
    kit::amount(month, "Gems", "icons/gems", {-135, 14}, {250, 84})
        .fontSize(56)
        .text(formatText("+{}", PremiumMembership::premiumBonusGems));
    bindText(kit::label(month, "Bonus", {135, 14}, {270, 100}, {42, kit::colors::gold}).part<Label>(),
             texts.TXT_premium[14]);
}

/// It covers the membership's emblem. Child 0 is its own.
kit::Widget addPremiumNotice(Object& popup, std::string name, kit::Skin skin, Picture picture) {
    // All the notices are built at one place and size, and start hidden. A caller that wants one
    // visible from the start must call show() itself.
    const auto notice = kit::panel(popup, std::move(name), {0, 600}, {1184, 420}, skin).hide();
    showcase(notice, {picture}, {-390, 0}, 250);
    return notice;
}

void buildPremiumMenu(Object& popups, GameMnger& gm) {
    LocalizingMnger& texts = *gm.LocalMng;
    auto& shop = gm.get<Shop>();
    const auto popup = kit::popup(popups, "PremiumMenu", {1300, 1820}).onClose(gm, &ScreenExits::Close_ShopPremium);
    gm.OBJ_ShopPremiumMenu = popup;
    bindText(popup.title().part<Label>(), texts.TXT_premium[0]);

    // The emblem is the notice left visible, and is built before Member and Sale so that either
    // can lie over it when shown.
    const auto emblem = addPremiumNotice(popup, "Emblem", VioletCard, "icons/premium").show();
    followText(kit::label(emblem, "Name", {170, 50}, {740, 170}, {136, kit::colors::gold}).part<Label>(),
               texts.STR_premium);
    bindText(kit::label(emblem, "Promise", {170, -80}, {740, 90}, {60}).part<Label>(), texts.TXT_premium[4]);

    const auto member = addPremiumNotice(popup, "Member", GoldCard, "icons/premium");
    kit::label(member, "TimeLeft", {170, -70}, {700, 90}, {50});
    // The plate is added after TimeLeft, so the label keeps its place among the notice's children.
    // Depth 1 then puts the plate behind the text, since smaller depths are nearer.
    kit::panel(member, "Plate", {170, -70}, {760, 100}, kit::Pill)->setLocalPosition({170, -70, 1});
    bindText(kit::label(member, "Thanks", {170, 70}, {740, 150}, {76}).part<Label>(), "economy.member");
    gm.OBJ_PremiumOn = member;

    const auto sale = addPremiumNotice(popup, "Sale", RedCard, "icons/sale");
    bindText(kit::label(sale, "Terms", {170, 64}, {760, 220}, {50}).part<Label>(), texts.TXT_premium[18]);
    shop.Txt_PremiumSaleTimer = timerPill(sale, {170, -116}, 440);
    shop.OBJ_PremiumSaleMenu = sale;

    addBenefits(popup, texts);
    addTerms(popup, texts);
    bindText(kit::label(popup, "SmallPrint", {0, -780}, {1160, 150}, {36, kit::colors::sky}).part<Label>(),
             texts.TXT_premium[13]);
}

void buildExpiryNotice(Object& popups, GameMnger& gm) {
    LocalizingMnger& texts = *gm.LocalMng;
    // The pop-up's own closing and the Go button share this one action, so both ways out run
    // Close_PremiumEnd.
    const auto close = [&gm] { gm.Close_PremiumEnd(); };
    const auto popup = kit::popup(popups, "PremiumEnded", {1160, 1160}).onClose(close);
    popup->setLocalPosition({0, 0, -150});  // in front of the membership's own pop-up
    gm.get<Shop>().OBJ_PremiumEndMenu = popup;
    bindText(popup.title().part<Label>(), texts.TXT_premium[15]);
    kit::icon(popup, "icons/premium", {0, 320}, 290)->appearance.grey = true;
    kit::pulse(kit::sticker(popup, "Double", {190, 250}, 190).text("X2").fontSize(76));
    bindText(kit::label(popup, "Message", {0, -70}, {1020, 440}, {52}).part<Label>(), texts.TXT_premium[16]);
    bindText(kit::button(popup, "Go", {0, -420}, {520, 160}).onClick(close).part<Label>(), texts.TXT_premium[17]);
}

void addPremiumIcons(GameMnger& gm) {
    // The children of an offer icon are reached by position below, so their order matters.
    const auto icon = offerIcon(LobbySide::Right, "PremiumIcon", "icons/premium", "economy.premium")
                          .onClick(gm, &PremiumMembership::Go_ShopPremium);
    gm.OBJ_Alarm[Alarm::Premium] = icon.child(2);
    gm.Eff_PremiumIcon = kit::twinkles(icon, {0, 0}, {70, 70}, 3);
    gm.get<Shop>().OBJ_PremiumSaleIcon = kit::pulse(kit::sticker(icon, "Sale", {-84, 16}, 96).text("X2")).hide();
    // Moving the timer to index 0 pushes the icon's other children up by one. The child(2) lookup
    // for the alarm therefore has to come before this line.
    iconTimer(icon).hide()->setSiblingIndex(0);

    const auto vip = offerIcon(LobbySide::Left, "VipIcon", "icons/crown_gold", "economy.vip")
                         .onClick(gm, &PremiumMembership::VIP_PremiumReward);
    // The mark is switched on once, while the icon as a whole stays hidden; showing the icon later
    // brings the mark with it.
    vip.child(2).show();
    gm.OBJ_VIPIcon = vip.hide();
}

}  // namespace

// OBJ_IconGroup and TXT_energyPlay must already be set when this runs, because both are
// dereferenced straight away.
void buildPremium(Object& popups, GameMnger& gm) {
    gm.OBJ_EnergyBtn = gm.OBJ_IconGroup->child(0).child(1);
    gm.OBJ_StartBtnFreeEnergy = freeStartMark(gm.TXT_energyPlay->object());
    addPremiumIcons(gm);
    buildPremiumMenu(popups, gm);
    buildExpiryNotice(popups, gm);
}

}  // namespace scene::economy
