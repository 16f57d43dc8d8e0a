/*
 * Keeps the energy meter in step with its saved value and runs the shop that refills it. Changes
 * after loading go through addEnergy, which saves and redraws, while both purchases hand their
 * amount to GM->Get_EnergyPopup.
 */
#include "core/energy.h"

#include "core/game_mnger.h"
#include "frontend/drop_in.h"

void Energy::loadEnergy() {
    // Tests presence only: a stored value that fails its check reads as 0, not as the starting
    // amount.
    if (!Prefs::HasKey("energy")) Prefs::SetInt("energy", startingEnergy);
    NUM_energy = Prefs::GetInt("energy");
    TXT_energyTime->setText("");
    showEnergy();
}

void Energy::addEnergy(int amount) {
    NUM_energy += amount;
    Prefs::SetInt("energy", NUM_energy);
    showEnergy();
}

void Energy::Go_EnergyShop() {
    using enum EnergyShopPart;
    Object& shop = *OBJ_EnergyShop;
    GM->AS_cancel->play();
    GM->OK_EnergyShop = true;
    dropIn(shop);
    shop.child(Title).get<Label>().setText(GM->LocalMng->STR_energy[0]);

    const bool plenty = NUM_energy >= plentyOfEnergy;
    shop.child(PlentyCover).setActive(plenty);
    if (!plenty) {
        shop.child(GemOffer).child(0).get<Label>().color = gemPriceColor(energyGemPrice);
        if (!Prefs::HasKey("Energy_Ad")) Prefs::SetInt("Energy_Ad", energyAdvertsADay);
        const int advertsLeft = Prefs::GetInt("Energy_Ad");
        shop.child(AdvertsLeft).get<Label>().setText(GM->LocalMng->STR_energy[2] + std::to_string(advertsLeft));
        shop.child(AdvertButton).get<Button>().setInteractable(advertsLeft > 0);
        shop.child(AdvertButton).child(0).get<Image>().color =
            advertsLeft > 0 ? Color::white : Color::bytes(40, 60, 40);
    }
    GM->Vibration_Button();
}

void Energy::Close_EnergyShop() {
    GM->OK_EnergyShop = false;
    OBJ_EnergyShop->hide();
}

void Energy::Buy_EnergyGem() {
    Close_EnergyShop();
    // The shop is closed either way: 49 gems lead to the shortage report, 50 buy 100 energy.
    if (GM->NUM_gem < energyGemPrice) return GM->reportShortage(Shortage::Gems);
    GM->GemSpend(energyGemPrice);
    GM->Get_EnergyPopup(energyForGems);
}

void Energy::Buy_EnergyAD() {
    GM->Get_EnergyPopup(energyForAdvert);
    Close_EnergyShop();
    Prefs::addInt("Energy_Ad", -1);
}

Routine Energy::Energy_Counting(int AddEnergy) {
    // Owed before the count-up starts, so that quitting in the middle, when GameMnger calls
    // settleAll, does not lose it.
    const auto credit = GM->pendingCredits.owe([this, AddEnergy] { addEnergy(AddEnergy); });
    const int from = NUM_energy;
    // The shown numbers are approximate: 45 counts up by 4 to 40, and 5 counts by 1 to 10.
    // Settling the credit then shows the true total.
    const int step = std::max(AddEnergy / 10, 1);
    TXT_energy->fontSize = 120;
    for (int tick = 1; tick <= 10; ++tick) {
        GM->playCountTick();
        showEnergy(from + tick * step);
        co_await seconds(0.1F);
    }
    TXT_energy->fontSize = 100;
    GM->pendingCredits.settle(credit);
    // Comes after the settling, so that the card is refreshed with the raised energy.
    if (GM->GS == GameState::MapSelectMenu && GM->OBJ_SelectMenu->activeSelf()) GM->Go_MapSelect();
}

Routine Energy::EnergyCheck_MapSelect() {
    while (GM->GS == GameState::MapSelectMenu) {
        const bool affordable = NUM_energy >= NUM_needEnergy;
        GM->TXT_energyPlay->color = affordable ? Color::white : Color::bytes(110, 85, 70);
        if (affordable) break;
        co_await seconds(1);
    }
}
