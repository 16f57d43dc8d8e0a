/*
 * Lays out the tab bar around the chosen tab and shows or hides the buy buttons of the currency
 * bar.
 */
#include "frontend/navigation/lobby_bars.h"

void LobbyBars::layOutTabs(int chosen, const std::string& caption) {
    constexpr float pitch = 260;
    constexpr float makeRoom = 50;
    for (int tab = IconBtn::Shop; tab <= IconBtn::Missions; ++tab) {
        // With Hangar chosen, the tabs from Shop to Missions land at -570, -260, 50, 310 and 570.
        const float aside = tab < chosen ? -makeRoom : tab > chosen ? makeRoom : 0;
        OBJ_IconBtn[tab]->setLocalPosition({static_cast<float>(tab - IconBtn::Lobby) * pitch + aside, 0, 0});
        OBJ_IconBtn[tab]->child(0).setLocalPosition({0, tab == chosen ? 40 : 0, 0});
    }
    // Copies a position that the loop has just set, so it must follow the loop.
    OBJ_IconBtn[IconBtn::Highlight]->setLocalPosition(OBJ_IconBtn[chosen]->localPosition());
    TXT_IconName->object().setParent(*OBJ_IconBtn[chosen], false);
    TXT_IconName->object().setLocalPosition({0, -63, 0});
    TXT_IconName->setText(caption);
}

void LobbyBars::showBuyButtons(bool shown) {
    OBJ_IconGroup->child(0).child(1).setActive(shown);
    showShopButtons(shown);
}

void LobbyBars::showShopButtons(bool shown) {
    for (const int entry : {1, 2}) OBJ_IconGroup->child(entry).child(1).setActive(shown);
}
