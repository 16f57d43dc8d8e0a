// The time deal, and the countdown of the sale that follows a premium membership.

#include "core/game_mnger.h"
#include "economy/countdowns.h"
#include "economy/prices.h"
#include "economy/shop.h"
#include "frontend/drop_in.h"

namespace {

// Saved as plain numbers, so a new order would change what existing saves mean.
enum class TimeDeal { NotOffered, Running, Expired, Bought };

TimeDeal timeDeal() { return static_cast<TimeDeal>(Prefs::GetInt("Timedeal")); }
void setTimeDeal(TimeDeal state) { Prefs::SetInt("Timedeal", static_cast<int>(state)); }

/// A deal whose start cannot be read is over.
DateTime dealEnd(const char* startKey, int hours) {
    const DateTime StartDate = readStamp(startKey).value_or(DateTime{});
    return StartDate + TimeSpan::fromHours(hours);
}

void showTimeLeft(DateTime end, Label& onIcon, Label& inPopup) {
    onIcon.setText(" " + clockText(end - now()));
    inPopup.setText(onIcon.text());
}

}  // namespace

void Shop::onStart() {
    showFirstPurchaseIcon();
    // Comes before the state is read below, so that a deal which ran out in the meantime can be
    // marked as expired and is not opened again.
    Check_TimeDeal();
    if (timeDeal() == TimeDeal::Running && !GM->OK_ShopGrowthPackPopup) Go_TimeDeal();
}

void Shop::Start_TimeDeal() {
    if (timeDeal() != TimeDeal::NotOffered) return;
    // The state and the start time must both be saved before Check_TimeDeal, which starts the
    // countdown for a running deal and measures it from that time.
    setTimeDeal(TimeDeal::Running);
    Prefs::SetString("Timedeal_Time", now().format());
    Check_TimeDeal();
    Go_TimeDeal();
    reportOfferShown("타임특가_노출");
}

void Shop::Go_TimeDeal() {
    GM->AS_click->play();
    GM->OK_ShopTimeDeal = true;
    GM->OBJ_IconGroup->hide();
    dropIn(*OBJ_TimedealMenu, 70, -100);
}

void Shop::Close_TimeDeal() {
    GM->OK_ShopTimeDeal = false;
    OBJ_TimedealMenu->hide();
    GM->OBJ_IconGroup->show();
}

void Shop::Buy_TimeDeal() {
    GM->Get_GemPopup(timeDealGems);
    setTimeDeal(TimeDeal::Bought);
    Close_TimeDeal();
    OBJ_TimedealIcon->hide();
    // Left running, the countdown would later overwrite Bought with Expired.
    stop<&Shop::Check_TimeDealTimer>();
    reportSale(Sale::TimeDeal);
}

void Shop::Check_TimeDeal() {
    if (timeDeal() == TimeDeal::Running) restart<&Shop::Check_TimeDealTimer>();
    if (OBJ_PremiumSaleIcon->activeSelf()) Start_PremiumTimeDeal();
}

Routine Shop::Check_TimeDealTimer() {
    OBJ_TimedealIcon->show();
    // The end is worked out from the saved start, so a stage does not lengthen the deal: one
    // started at 08:00 ends at 20:00. Leaving the loop for a stage keeps the state at Running, and
    // Check_TimeDeal can take it up again.
    for (const DateTime end = dealEnd("Timedeal_Time", 12); now() < end; co_await seconds(1)) {
        showTimeLeft(end, *Txt_TimedealIconTimer, *Txt_TimedealTimer);
        if (GM->playing()) co_return;
    }
    setTimeDeal(TimeDeal::Expired);
    // Closing also brings the icon group back, so it is done just when the pop-up is open.
    if (GM->OK_ShopTimeDeal) Close_TimeDeal();
    OBJ_TimedealIcon->hide();
}

Routine Shop::Check_PremiumSaleTimer() {
    for (const DateTime end = dealEnd("PremiumSale_Time", 3); now() < end; co_await seconds(1)) {
        showTimeLeft(end, GM->premiumTimeLabel(), *Txt_PremiumSaleTimer);
        if (GM->playing()) co_return;
    }
    // Reached when the three hours are over, but not when a stage ends the routine early.
    GM->PremiumSale_Off();
}
