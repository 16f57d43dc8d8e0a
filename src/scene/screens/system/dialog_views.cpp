/*
 * Builds two popups that the platform asks for: the confirmation of a purchase and a notice about
 * a save file. Each reads its data from the platform while it is being built, and its buttons only
 * change platform state. The system overlay sees that change and removes or rebuilds the popup.
 */
#include "scene/screens/system/system_views.h"

namespace scene::system_views {

void storeDialog(Object& parent, platform::Platform& phone) {
    // There must be an offer, since the optional is dereferenced unchecked; the overlay builds
    // this view only while one exists. The reference serves the build alone, and no handler
    // captures it.
    const platform::LocalStore::Offer& offer = *phone.store.offer();
    const auto cancel = [&phone] { phone.store.answer(false); };
    const auto popup = kit::popup(parent, "StoreDialog", {1200, 1160});
    onBackKey(popup.show(), cancel);
    popup.title().text(words("system.storeTitle"));

    const auto item = kit::panel(popup, "Item", {0, 250}, {1060, 340}, kit::Well);
    kit::icon(item, "icons/shop", {-370, 0}, 230);
    kit::label(item, "Name", {140, 60}, {720, 160}, kit::Heading).left().text(offer.title);
    kit::label(item, "Price", {140, -80}, {720, 90}, kit::Value).left().text(offer.product.price);
    kit::label(popup, "Note", {0, -90}, {1040, 260})
        .text(words(offer.alreadyOwned ? "system.storeOwned" : "system.storeNote"));

    // Without a Confirm button beside it, Cancel moves from -270 to the middle.
    kit::button(popup, "Cancel", {offer.alreadyOwned ? 0 : -270, -400}, {490, 160}, kit::Secondary)
        .text(words("system.cancel"))
        .onClick(cancel);
    // Something already owned cannot be bought again, so declining is the only answer left.
    if (offer.alreadyOwned) return;
    kit::button(popup, "Confirm", {270, -400}, {490, 160}).text(words("system.storeConfirm")).onClick([&phone] {
        phone.store.answer(true);
    });
}

void notice(Object& parent, platform::Platform& phone) {
    // The queue must not be empty here, which holds because the overlay uses its size as this
    // view's state.
    const platform::Notice& notice = phone.notices.front();
    const bool damaged = notice.kind == platform::Notice::Kind::SaveDamaged;
    const auto dismiss = [&phone] {
        // The check covers a second dismissal, say by button and back key together, after the last
        // notice has gone. With more waiting, the shorter queue makes the overlay build the next
        // one.
        if (!phone.notices.empty()) phone.notices.pop_front();
    };
    const auto popup = kit::popup(parent, "Notice", {1240, 1360});
    onBackKey(popup.show(), dismiss);
    popup.title().text(words("system.noticeTitle"));
    kit::icon(popup, "icons/warning", {0, 420}, 260);
    kit::label(popup, "Message", {0, 70}, {1080, 380})
        .text(words(damaged ? "system.noticeDamaged" : "system.noticeNotWritten"));
    const auto well = kit::panel(popup, "Well", {0, -260}, {1100, 220}, kit::Well);
    kit::label(well, "File", {0, 0}, {1040, 200}, {40, kit::colors::sky}).text(notice.file.string());
    kit::button(popup, "OK", {0, -520}).text(words("system.ok")).onClick(dismiss);
}

}  // namespace scene::system_views
