/*
 * Grants a buff either at once or by way of a rewarded advert, then saves it and shows it in the
 * pop-up. NUM_BuffAd carries the choice between the steps, so it is set before the advert or the
 * grant.
 */
#include "modes/buff.h"

#include "core/encrypted_player_prefs.h"
#include "core/game_mnger.h"
#include "frontend/texts/localizing_mnger.h"
#include "player/run_figures.h"
#include "services/admob_ad_manager.h"

void Buff::Go_BuffAd(int buff) {
    GM->NUM_BuffAd = buff;
    get<AdmobAdManager>().ShowRewardedAd(AdKind::Buff);
}

void Buff::Get_BuffFree(int buff) {
    GM->NUM_BuffAd = buff;
    Get_Buff();
}

void Buff::Get_Buff() {
    Prefs::SetInt("Buff", GM->NUM_BuffAd);
    On_BuffUi();
    GM->AS_Unlock->play();
    GM->OBJ_BuffAd->child(BuffPart::Granted).reshow();
    GM->OBJ_BuffAd->child(BuffPart::FreeOffer).hide();
}

void Buff::On_BuffUi() {
    const int buff = GM->NUM_BuffAd;
    const LocalizingMnger& texts = *GM->LocalMng;
    Object& held = GM->OBJ_BuffAd->child(BuffPart::Held).show();
    // Buffs count from 1 and marks from 0: buff 2 lights mark 1.
    for (int mark = 0; mark < BuffOffer::buffCount; ++mark) held.child(mark).setActive(mark == buff - 1);
    // The percentage belongs to the STR_skill texts only; the bomb's text stands alone.
    held.child(BuffOffer::buffCount)
        .get<Label>()
        .setText(buff == BombBuff ? texts.STR_skillDrone[2] : texts.STR_skill[buff == AttackBuff ? 1 : 0] + " +30%");
}
