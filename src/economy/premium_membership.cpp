/*
 * Keeps the membership's end date and switches its benefits, countdown, daily gift and follow-up
 * sale. Check_PremiumDay is the hub: it reads the saved date, sets the member state and starts the
 * countdown, which calls it again when time runs out. The saved phase goes from Bought to OnSale
 * when the player is told of the end, and back to Bought with the next days added through
 * Buy_Premium. Adding days therefore means saving the date first and then calling
 * Check_PremiumDay.
 */
#include "economy/premium_membership.h"

#include <utility>

#include "core/game_mnger.h"
#include "economy/countdowns.h"
#include "economy/prices.h"
#include "economy/shop.h"
#include "frontend/drop_in.h"

namespace {

/// A membership stays Bought after its end until the player has been told.
enum class PremiumPhase { None, Bought, OnSale };

PremiumPhase premiumPhase() { return static_cast<PremiumPhase>(Prefs::GetInt("PremiumOn")); }
void setPremiumPhase(PremiumPhase phase) { Prefs::SetInt("PremiumOn", static_cast<int>(phase)); }

}  // namespace

void PremiumMembership::setMember(bool member) {
    OK_PremiumMember = member;
    GM->OBJ_EnergyFreeIcon->setActive(member);
    GM->TXT_energy->setEnabled(!member);
    GM->TXT_energyTime->setEnabled(!member);
    OBJ_EnergyBtn->get<Button>().setInteractable(!member);
    OBJ_EnergyBtn->child(0).setActive(!member);
    for (Object* mark : {OBJ_StartBtnFreeEnergy, OBJ_StartBtnFreeEnergyMode, OBJ_StartBtnFreeEnergyRaid,
                         OBJ_StartBtnFreeEnergyChall, OBJ_StartBtnFreeEnergyWeekly}) {
        mark->setActive(member);
    }
}

bool PremiumMembership::dailyGiftWaits() const { return !OK_PremiumLastDay && Prefs::GetInt("Premium_reward") == 0; }

void PremiumMembership::Check_PremiumDay() {
    // Reading the flag also clears it, so the sale or the notice of the end opens from here once
    // for each time it is set. When a membership runs out later, the phase stays Bought until
    // Go_ShopPremium finds it.
    const bool atStart = std::exchange(get<Shop>().OK_CheckedPremium, false);
    OK_PremiumMember = false;
    if (!Prefs::HasKey("Premium_day")) return;

    premiumDay = readStamp("Premium_day").value_or(DateTime{});
    setMember(premiumDay > now());
    OK_PremiumLastDay = premiumDay.date() == now().date();
    GM->OBJ_Alarm[Alarm::Premium]->setActive(OK_PremiumMember && dailyGiftWaits());

    if (OK_PremiumMember) {
        Start_PremiumRealTime();
    } else if (atStart && premiumPhase() == PremiumPhase::OnSale) {
        PremiumSale_On();
    } else if (atStart && premiumPhase() == PremiumPhase::Bought) {
        Premium_Timeover();
        Go_ShopPremium();
    }
}

void PremiumMembership::extendMembership(int days) {
    // A member with 3 days left who adds 7 has 10, while others count from now. Check_PremiumDay
    // reads the date back from Prefs, so it is saved first.
    saveStamp("Premium_day", (OK_PremiumMember ? premiumDay : now()).addDays(days));
    Check_PremiumDay();
}

void PremiumMembership::Buy_Premium(int day) {
    if (premiumPhase() == PremiumPhase::OnSale) {
        day *= 2;
        get<Shop>().Stop_PremiumTimeDeal();
        // This hides the time label that the membership's countdown shows, so the sale has to end
        // before the days are added.
        PremiumSale_Off();
    }
    extendMembership(day);

    // Days that are won as a prize, or come in a pack, bring none of a purchase's extras.
    using enum GameState;
    if (GM->OK_ShopPremiumMenu && GM->GS != ShopMenu && GM->GS != DailyMissionMenu && GM->GS != InfinityMenu)
        celebratePurchase(day);
    // Must follow PremiumSale_Off, which resets the phase. Prize days set it too, so their end
    // also leads to a sale.
    setPremiumPhase(PremiumPhase::Bought);
}

void PremiumMembership::celebratePurchase(int days) {
    Prefs::SetInt("Premium_reward", 0);
    GM->OBJ_Alarm[Alarm::Premium]->show();
    if (days == 30 || days == 60) {
        GM->Get_GemPopup(premiumBonusGems);
        GM->Close_ShopPremium();
    } else {
        // Opening the page hands out the day's gift at once. With 30 or 60 days bought, it waits
        // behind the alarm until the page is next opened.
        Go_ShopPremium();
    }
    reportSale(days == 60 ? Sale::Premium30Doubled : days == 14 ? Sale::Premium7Doubled : Sale::Premium);
}

void PremiumMembership::Go_ShopPremium() {
    GM->showBuyButtons(false);
    GM->AS_click->play();
    GM->OK_ShopPremiumMenu = true;
    dropIn(*OBJ_ShopPremiumMenu, 70, -80);
    OBJ_PremiumOn->setActive(OK_PremiumMember);

    if (!OK_PremiumMember) {
        // Premium_Timeover changes the phase to OnSale, so the next line then starts the sale in
        // the same call.
        if (premiumPhase() == PremiumPhase::Bought) Premium_Timeover();
        if (premiumPhase() == PremiumPhase::OnSale) PremiumSale_On();
    } else if (dailyGiftWaits()) {
        // Marked as taken before the delayed credit, so reopening the page within the 0.3 seconds
        // brings no second gift.
        Prefs::SetInt("Premium_reward", 1);
        GM->OBJ_Alarm[Alarm::Premium]->hide();
        GM->creditAfter(0.3F, PremiumReward_Dealy);
    }
}

void PremiumMembership::PremiumReward_Dealy() { GM->Get_RewardPopup(30, 5000); }

void PremiumMembership::Premium_Timeover() {
    setPremiumPhase(PremiumPhase::OnSale);
    Go_PremiumEnd();
}

void PremiumMembership::Go_PremiumEnd() {
    GM->OK_backLock = true;
    get<Shop>().OBJ_PremiumEndMenu->show();
    saveStamp("PremiumSale_Time");
    reportOfferShown("프리미엄타임특가_노출");
}

void PremiumMembership::Close_PremiumEnd() {
    GM->OK_backLock = false;
    get<Shop>().OBJ_PremiumEndMenu->hide();
}

void PremiumMembership::PremiumSale_On() const {
    showSale(true);
    get<Shop>().Start_PremiumTimeDeal();
}

void PremiumMembership::PremiumSale_Off() const {
    setPremiumPhase(PremiumPhase::None);
    showSale(false);
}

void PremiumMembership::showSale(bool running) const {
    get<Shop>().OBJ_PremiumSaleMenu->setActive(running);
    get<Shop>().OBJ_PremiumSaleIcon->setActive(running);
    premiumTimeLabel().object().setActive(running);
    const char* doubled = running ? "<color=lime> X2</color>" : "";
    GM->LocalMng->TXT_premium[weekLabel]->setText(daysText(7) + doubled);
    GM->LocalMng->TXT_premium[monthLabel]->setText(daysText(30) + doubled);
}

void PremiumMembership::Start_PremiumRealTime() {
    if (OK_PremiumMember) restart<&PremiumMembership::Check_PremiumRealTime>();
}

void PremiumMembership::Stop_PremiumRealTime() {
    stop<&PremiumMembership::Check_PremiumRealTime>();
    premiumTimeLabel().setText("");
    setMember(false);
}

Routine PremiumMembership::Check_PremiumRealTime() {
    Label& time = premiumTimeLabel();
    time.object().show();
    // The end is copied here, so added days show only because Check_PremiumDay restarts the
    // routine.
    for (const DateTime end = premiumDay; now() < end; co_await seconds(1)) {
        time.setText(daysAndClockText(end - now(), " "));
        OBJ_PremiumOn->child(memberTimeLabel)
            .get<Label>()
            .format("{}<color=red> {}</color> ", timeLeftText(), time.text());
        if (GM->playing()) co_return;
    }
    time.object().hide();
    // Time is up, so this switches the benefits off through setMember.
    Check_PremiumDay();
}

void PremiumMembership::VIP_PremiumReward() {
    if (Prefs::GetInt("VipReward") == 0) {
        extendMembership(3);
        GM->Buy_Gem(100);
        Prefs::SetInt("VipReward", 1);
    }
    OBJ_VIPIcon->hide();
}
