/*
 * Builds the lobby's dialogs for leaving the game, signing in and getting more energy. Each
 * builder creates its pop-up on the dialogs layer, stores it in the game manager and connects the
 * buttons to the game's handlers. The two exit menus share a helper and differ in their size and
 * content.
 */
#include "core/game_mnger.h"
#include "scene/kit/kit.h"
#include "scene/screens/lobby/lobby_parts.h"
#include "services/admob_ad_manager.h"
#include "services/cloud_save_mnger.h"
#include "services/social_mnger.h"

namespace scene::lobby {
namespace {

kit::Popup addExitMenu(Object& parent, std::string name, Vec2 size, GameMnger& gm) {
    const auto popup = kit::popup(parent, std::move(name), size).onClose(gm, &LobbyNavigation::Close_ExitMenu);
    // Measured from the pop-up's centre, this keeps the buttons 135 above its lower edge whatever
    // its height: 800 gives -265 and 1520 gives -625.
    const float y = 135 - size.y / 2;
    bindText(popup.title().part<Label>(), gm.LocalMng->TXT_exit[0]);
    const auto quit = kit::button(popup, "Quit", {-245, y}, kit::buttonSize, kit::Danger);
    bindText(quit.onClick(gm, &LobbyNavigation::GameExit).part<Label>(), gm.LocalMng->TXT_exit[1]);
    const auto stay = kit::button(popup, "Stay", {245, y});
    bindText(stay.onClick(gm, &LobbyNavigation::Close_ExitMenu).part<Label>(), "lobby.stay");
    return popup;
}

void addEnergyOffer(Object& frame, float x, Picture picture, int energy) {
    const auto card = kit::panel(frame, "Offer", {x, 90}, {460, 500}, kit::GreenTile);
    kit::rays(card, {0, 50}, 420, kit::colors::green);
    kit::bob(kit::icon(card, picture, {0, 50}, 270), 8);
    // The amount is passed in from the Energy constants, as is the gem price on the button, so a
    // change there shows up here without further edits.
    kit::label(card, "Amount", {0, -170}, {400, 110}, {92}).text(formatText("+{0}", energy));
}

}  // namespace

void buildExitMenus(const Layers& layers, GameMnger& gm) {
    const auto plain = addExitMenu(layers.dialogs, "ExitMenu", {1120, 800}, gm);
    kit::icon(plain, "icons/exit", {0, 170}, 230);
    bindText(kit::label(plain, "Message", {0, -50}, {960, 150}).part<Label>(), "lobby.progressKept");
    gm.OBJ_ExitMenu = plain;

    const auto withAdvert = addExitMenu(layers.dialogs, "ExitMenuBanner", {1340, 1520}, gm);
    // The well is left empty here. It reaches from 515 down to -515, above the buttons' centre
    // line at -625.
    kit::panel(withAdvert, "AdvertWell", {0, 0}, {1230, 1030}, kit::Well);
    gm.OBJ_ExitMenuBanner = withAdvert;
}

void buildSignIn(const Layers& layers, GameMnger& gm) {
    // Unlike the other dialogs here, this one is given no close handler; signing in and playing as
    // a guest are the choices it offers.
    const auto popup = kit::popup(layers.dialogs, "SignInMenu", {1160, 1300});
    gm.OBJ_LoginMenu = popup;
    bindText(popup.title().part<Label>(), "lobby.welcome");
    const auto signIn = kit::button(popup, "SignIn", {0, -210}, {800, 180}, kit::Primary, "icons/account");
    signIn.onClick(gm.get<CloudSaveMnger>(), &CloudSaveMnger::SignIn_FirstPlay);
    bindText(signIn.part<Label>(), gm.LocalMng->TXT_option[13]);
    const auto guest = kit::button(popup, "Guest", {0, -410}, {800, 150}, kit::Secondary);
    bindText(guest.onClick(*gm.social, &SocialMnger::SignIn_Gueset).part<Label>(), gm.LocalMng->TXT_option[14]);
    const auto terms = kit::label(popup, "Terms", {0, -555}, {800, 90}, {44, kit::colors::cyan});
    // The terms are a plain label made clickable, and stay hidden until other code shows them.
    bindText(terms.onClick(gm, &AccountLinks::Go_KoreanTerms).hide().part<Label>(), "lobby.terms");

    kit::image(popup, "Logo", "lobby/logo", {0, 360}, {900, 310});
    bindText(kit::label(popup, "Message", {0, 40}, {980, 230}).part<Label>(), "lobby.signInHint");
}

void buildEnergyShop(const Layers& layers, GameMnger& gm) {
    constexpr Vec2 offerButton{460, 160};
    const auto shop = kit::popup(layers.dialogs, "EnergyShop", {1160, 1000}).onClose(gm, &Energy::Close_EnergyShop);
    gm.OBJ_EnergyShop = shop;
    addEnergyOffer(shop.frame(), -260, "icons/energy_pack", Energy::energyForGems);
    addEnergyOffer(shop.frame(), 260, "icons/energy", Energy::energyForAdvert);

    kit::button(shop, "ForGems", {-260, -270}, offerButton, kit::Primary, "icons/gem")
        .text(std::to_string(Energy::energyGemPrice))
        .onClick(gm, &Energy::Buy_EnergyGem);
    const auto advert = kit::button(shop, "ForAdvert", {260, -270}, offerButton, kit::Confirm, "icons/advert");
    followText(advert.part<Label>(), gm.LocalMng->STR_upgrade[12]);
    // Moving child 1 to index 0 swaps the button's first two children, so code that finds them by
    // index must count them in the new order.
    advert.onClick([&gm] { gm.get<AdmobAdManager>().ShowRewardedAd(AdKind::Energy); }).child(1)->setSiblingIndex(0);
    // The title is moved to the index that EnergyShopPart gives it. What is added below comes
    // after it and does not change that index.
    shop.title()->setSiblingIndex(static_cast<int>(EnergyShopPart::Title));
    kit::label(shop, "AdvertsLeft", {260, -400}, {460, 70}, {44, kit::colors::sky});

    // Added last, this panel lies over the offers. It spans y 370 to -450 and so covers the cards
    // from 340 down, the buttons and the advert count, which ends at -435, while its Blocker keeps
    // clicks from them.
    const auto plenty = kit::panel(shop, "Plenty", {0, -40}, {1060, 820}, kit::Panel).hide();
    plenty->add<Blocker>();
    kit::glow(plenty, {0, 120}, 640, kit::colors::green.withAlpha(0.5F));
    kit::icon(plenty, "icons/energy_pack", {0, 120}, 340);
    followText(kit::label(plenty, "Message", {0, -210}, {920, 200}, kit::Heading).part<Label>(),
               gm.LocalMng->STR_energy[1]);
}

}  // namespace scene::lobby
