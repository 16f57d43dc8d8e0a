/*
 * Offers the craft packs in the lobby and the shop, and runs the week in which their purses are
 * tripled. Check_HeroPackIcon picks the pack to advertise and starts the countdown. The countdown
 * calls showPackBonus, which keeps OK_PackageBonus and the bonus marks in step. withPackBonus
 * reads that same flag, so what is paid follows what is shown. The shop pages fill their cards
 * from the saved unlocks each time they open.
 */
#include "economy/pack_offers.h"

#include "core/game_mnger.h"
#include "core/stage_table.h"
#include "economy/countdowns.h"
#include "frontend/drop_in.h"

namespace {

/// The first call opens the window. Later ones know only its day, and count from that day's midnight.
DateTime packBonusEnd() {
    constexpr std::string_view dayPattern = "MM-dd-yyyy";
    constexpr int bonusDays = 7;
    // Opened at 15:00 on 03-01, the week runs to 15:00 on 03-08 in that countdown, and to 00:00 on
    // 03-08 in later ones. A missing or unreadable day starts a new week.
    const auto firstDay = DateTime::parseExact(Prefs::GetString("heroPackTime"), dayPattern);
    if (!firstDay) Prefs::SetString("heroPackTime", now().format(dayPattern));
    return firstDay.value_or(now()).addDays(bonusDays);
}

void fillPackCard(Object& card, int craft, int grade, const std::string& title) {
    card.setActive(!PackOffers::pairOwned(craft));
    const std::string& mark = GM->LocalMng->STR_playerGrade[grade];
    card.child(PackCardPart::Title).get<Label>().setText(title);
    card.child(PackCardPart::Plane).get<Label>().setText(mark + craftName(CraftKind::Plane, craft));
    card.child(PackCardPart::Drone).get<Label>().setText(mark + craftName(CraftKind::Drone, craft));
}

}  // namespace

bool PackOffers::firstStageCleared() { return Prefs::GetInt(stages::starsKey(1)) > 0; }

bool PackOffers::pairOwned(int craft) {
    // Saved keys count from 1, so craft 7 reads playerUnlock8 and droneUnlock8.
    return Prefs::GetInt(formatText("playerUnlock{0}", craft + 1)) > 0 ||
           Prefs::GetInt(formatText("droneUnlock{0}", craft + 1)) > 0;
}

Purse PackOffers::withPackBonus(Purse purse) const {
    // The hero purse of 200 gems and 200000 coins becomes 600 and 600000.
    return OK_PackageBonus ? Purse{purse.gems * packBonusFactor, purse.coins * packBonusFactor} : purse;
}

void PackOffers::Check_HeroPackIcon() {
    for (const int craft : {heroCraft, hero2Craft, beginnerCraft}) {
        if (pairOwned(craft)) continue;
        OBJ_HeroPackIcon->child(PackIconPart::Picture).get<Image>().picture = GM->IMG_AirplanePiece[craft];
        // Start_HeroPackTime does nothing without this flag. If the week is already over, the
        // countdown skips its loop and clears it again.
        OK_PackageBonus = true;
        return Start_HeroPackTime();
    }
    // The lobby's column closes up, which moves the first-purchase icon into this one's place.
    OBJ_HeroPackIcon->hide();
    OBJ_SwipeHeroMenu->hide();
    Stop_HeroPackTime();
}

void PackOffers::Start_HeroPackTime() {
    if (OK_PackageBonus) restart<&PackOffers::Check_HeroPackTime>();
}

void PackOffers::Stop_HeroPackTime() {
    stop<&PackOffers::Check_HeroPackTime>();
    showPackBonus(false);
}

void PackOffers::showPackBonus(bool running) {
    OK_PackageBonus = running;
    OBJ_HeroPackIcon->child(PackIconPart::Bonus).setActive(running);
    for (const Object* card : {OBJ_ShopHeroMenu, OBJ_ShopHeroMenu2, OBJ_ShopBegiMenu})
        card->child(PackCardPart::Bonus).setActive(running);
    // Pack S grants nothing to an owner of the hero pack's plane or drone.
    OBJ_ShopHeroMenu3->setActive(running && !pairOwned(heroCraft) && !beginnerAlone_);
}

Routine PackOffers::Check_HeroPackTime() {
    for (const DateTime end = packBonusEnd(); now() < end; co_await seconds(1)) {
        showPackBonus(true);
        const std::string left = daysAndClockText(end - now(), "");
        OBJ_HeroPackIcon->child(PackIconPart::Bonus).child(1).get<Label>().setText(left);
        OBJ_ShopHeroMenu3->child(PackCardPart::Countdown)
            .get<Label>()
            .format("<color=white> {}</color> {}", timeLeftText(), left);
        // A run ends the countdown but leaves the flag set, so the bonus holds and
        // Start_HeroPackTime can resume it.
        if (GM->playing()) co_return;
    }
    showPackBonus(false);
}

void PackOffers::showPackCards(bool beginnerAlone) {
    const std::string& heroPack = GM->LocalMng->STR_shop[4];
    const std::string& beginnerPack = GM->LocalMng->STR_shop[7];
    fillPackCard(*OBJ_ShopHeroMenu, heroCraft, heroGrade, heroPack);
    fillPackCard(*OBJ_ShopHeroMenu2, hero2Craft, heroGrade, heroPack + " II");
    fillPackCard(*OBJ_ShopBegiMenu, beginnerCraft, beginnerGrade, beginnerPack);

    // showPackBonus reads this to decide on pack S, so it must be set first.
    beginnerAlone_ = beginnerAlone;
    showPackBonus(OK_PackageBonus);
    if (!beginnerAlone) return;
    // These come after the fill, which shows the card of every pair not yet owned.
    OBJ_ShopHeroMenu->hide();
    OBJ_ShopHeroMenu2->hide();
}

void PackOffers::Go_InappPlane() {
    GM->Go_Lobby();
    Go_ShopHero();
}

void PackOffers::Go_ShopHero() {
    GM->OK_ShopHeroMenu = true;
    GM->AS_click->play();
    GM->OBJ_IconGroup->hide();
    showPackCards(/*beginnerAlone=*/false);
    dropIn(*OBJ_SwipeHeroMenu, 70, -100);
}

void PackOffers::Go_ShopBeginner() {
    GM->OK_ShopHeroMenu = true;
    showPackCards(/*beginnerAlone=*/true);
    OBJ_SwipeHeroMenu->show();
    dropIn(*OBJ_ShopBegiMenu);
}
