#pragma once

#include "economy/craft_kind.h"
#include "economy/free_rewards.h"
#include "economy/in_app_store.h"
#include "scene/kit/kit.h"
#include "scene/screens/lobby/lobby_icons.h"

/// The widgets that the shop and its offers share.
namespace scene::economy {

using Words = std::function<std::string()>;

inline constexpr kit::Skin RedCard{"shop/card_red", 48};
inline constexpr kit::Skin VioletCard{"shop/card_violet", 48};
inline constexpr kit::Skin BlueCard{"shop/card_blue", 48};
inline constexpr kit::Skin GreenCard{"shop/card_green", 48};
inline constexpr kit::Skin GoldCard{"shop/card_gold", 48};

/// The width of what stands on the shop's pages.
inline constexpr float shelfWidth = 1380;

inline const char* nameOf(CraftKind kind) { return kind == CraftKind::Plane ? "Plane" : "Drone"; }
inline Picture cratePicture(CraftKind kind) {
    return kind == CraftKind::Plane ? "shop/crate_plane" : "shop/crate_drone";
}
/// What a label says at the moment it is asked.
inline Words wordsOf(kit::Widget widget) {
    return [widget] { return widget.part<Label>().text(); };
}

/// A button named "Buy" that shows the price and starts the purchase. The store's dialog calls the product `title`.
kit::Widget buyButton(Object& parent, Product product, Words title, Vec2 at, Vec2 size = kit::buttonSize,
                      kit::ButtonStyle style = kit::Confirm);

/// Goods in a pool of light. With `heap` pictures they are piled up, the first in front.
kit::Widget showcase(Object& parent, std::initializer_list<Picture> heap, Vec2 at, float side);
/// The plane and the drones of one number, in flight.
kit::Widget formation(Object& parent, int craft, Vec2 at, float scale);
/// A closed supply box, 640 wide. Child 0 is the box, child 1 its lid.
kit::Widget crate(Object& parent, CraftKind kind, Picture lid, Vec2 at);
/// Paper that is thrown up once whenever it is shown.
kit::Widget confetti(Object& parent, Vec2 at, float delay = 0);

/// A reward tile with a number on it.
kit::Widget goods(Object& parent, Picture picture, int amount, Vec2 at, Vec2 size = {220, 240});
/// A button for each of the eight craft of a kind. Child 0 of each is its picture, child 1 a hidden tick.
kit::Widget craftGrid(Object& parent, CraftKind kind, Vec2 at, const std::function<void(int craft)>& choose);
/// A pill with a clock. Child 0 is the clock, child 1 the label.
kit::Widget timerPill(Object& parent, Vec2 at, float width);

/// A lobby icon whose caption is a text of the economy's table.
kit::Widget offerIcon(LobbySide side, std::string name, Picture picture, std::string_view caption);
/// The countdown under a lobby icon's caption.
kit::Widget iconTimer(Object& icon);

/// A hidden cover for the energy price of a start button, which a premium member does not pay.
kit::Widget freeStartMark(Object& price);
/// A hidden cover that counts down over an advert button after an advert has failed.
kit::Widget advertLock(Object& button);
/// A page of the shop. Its child 1 is a list whose shown children close up from the top.
kit::Widget shopPage(Object& shop, std::string name, float top = 1000);
/// Appends to a page's list a group of that height, with a heading on top unless `heading` is null.
kit::Widget shelf(Object& page, std::string name, float height, Ref<Label>* heading = nullptr);
/// The shelf of two daily gifts, starting with `first`.
void giftShelf(Object& page, FreeRewards::Gift first, Ref<Label>& heading);

}  // namespace scene::economy
