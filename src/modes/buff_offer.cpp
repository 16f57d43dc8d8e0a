/*
 * Opens the pop-up that precedes a mode run, then charges for the run and starts it. Go_Buff
 * restores the saved buff and shows the cost; GameStart_Buff checks that the run can be paid for
 * and uses the game state to tell which mode to start.
 */
#include "modes/buff_offer.h"

#include "core/game_mnger.h"
#include "frontend/drop_in.h"
#include "frontend/texts/localizing_mnger.h"
#include "modes/attempt.h"
#include "modes/buff.h"
#include "modes/challenges/challenge_mode.h"
#include "modes/endless/game_mode_infinity.h"
#include "modes/raid/raid_mnger.h"
#include "player/run_figures.h"

void BuffOffer::Go_Buff() {
    Object& popup = *OBJ_BuffAd;
    GM->OK_BuffAdPopup = true;
    GM->AS_click->play();
    popup.child(BuffPart::Granted).hide();
    popup.child(BuffPart::Held).hide();
    dropIn(popup, 70, -80);

    // With three buffs the accepted values are 0 to 3, where 0 is no buff; anything else reads as
    // 0.
    NUM_BuffAd = savedIndex("Buff", buffCount + 1);
    if (NUM_BuffAd != NoBuff) Buff::On_BuffUi();
    // The free offer depends on the key existing, not on its value, so it is gone once a buff has
    // been granted and saved.
    for (const auto& button : popup.child(BuffPart::FreeOffer).setActive(!Prefs::HasKey("Buff")).children()) {
        button->child(0).get<Label>().setText(GM->LocalMng->TXT_premium[11]->text());
    }

    popup.child(BuffPart::Start).child(1).setActive(GM->OK_PremiumMember);
    TXT_NeedEnergyBuff->object().setActive(!GM->OK_PremiumMember);
    TXT_NeedEnergyBuff->format("X{0}", GM->NUM_needEnergy);
}

void BuffOffer::GameStart_Buff() {
    GM->Close_Buff();
    // The currency bar stays within reach of the pop-up, so the gems may have gone on energy meanwhile.
    if (GM->GS == GameState::InfinityResult && !GameMode_Infinity::canPayForPlay())
        return GM->reportShortage(Shortage::Gems);
    if (!GM->canPayForRun()) return GM->Go_EnergyShop();
    // Energy is taken after both checks have passed, so a refused start costs none. Premium
    // members pay none.
    if (!GM->OK_PremiumMember) GM->addEnergy(-GM->NUM_needEnergy);

    switch (GM->GS) {
        case GameState::RaidMenu: return get<RaidMnger>().PlayRaid();
        case GameState::ChallengeMapselect: return get<ChallengeMode>().GameStart_Challenge();
        case GameState::SpecialMissionSelect: return GM->GameStart_Mode();
        case GameState::WeeklyBossSelect: return GM->GameStart_WeeklyBoss();
        case GameState::InfinityResult: return GM->GameStart_Infinity(GM->NUM_infinityMode);
        default: return;
    }
}
