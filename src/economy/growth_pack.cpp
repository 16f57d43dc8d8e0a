/*
 * Runs a list of milestones that pay gems in order once the pack is bought, and acts as a preview
 * before that. Ownership and the number of claimed milestones live in Prefs and are read back at
 * start. Purchase, claim and start all end in Check_GrowthPack, which derives the buttons and the
 * badge from those two values and the player's progress.
 */
#include "economy/growth_pack.h"

#include "core/game_mnger.h"
#include "economy/medal_shop.h"
#include "economy/prices.h"

namespace {

/// The badge before the purchase. Each new milestone arms it again.
enum class PreviewBadge { Armed, Seen, Shown };

// The enumerator's number is what is saved, so reordering PreviewBadge changes what existing saves
// mean.
PreviewBadge previewBadge() { return static_cast<PreviewBadge>(Prefs::GetInt("GrowthPack_Alarm")); }
void setPreviewBadge(PreviewBadge state) { Prefs::SetInt("GrowthPack_Alarm", static_cast<int>(state)); }

}  // namespace

void GrowthPack::Start_GrowthPack() {
    Reward_GrowthPack = Prefs::GetInt("GrowthPack_Reward");
    if (Prefs::GetInt("GrowthPack") > 0) markBought();
    Check_GrowthPack();
}

void GrowthPack::markBought() {
    OK_GrowthPack = true;
    OBJ_BuyGrowthPack->hide();
    OBJ_GrowthPackInfo->setLocalPosition({0, -100, 0});
}

// The first milestone, stage 5, needs NUM_lastClearLevel to be at least 6.
bool GrowthPack::reached(int milestone) { return GM->NUM_lastClearLevel - 1 >= RewardLevel[milestone]; }

void GrowthPack::Check_GrowthPack() const {
    for (int milestone = 0; milestone < milestoneCount; ++milestone) {
        // In the preview every reached milestone can be pressed, which leads to the lock message.
        // Once bought, only the next unclaimed one can: with two claimed and five reached, that is
        // index 2.
        const bool claimable = reached(milestone) && (!OK_GrowthPack || milestone == Reward_GrowthPack);
        BTN_Collect[milestone]->setInteractable(claimable);
        if (!OK_GrowthPack) continue;
        BTN_Collect[milestone]->object().setActive(milestone >= Reward_GrowthPack);
        if (claimable) OBJ_GrowthPackAlarm->show();
    }
    if (OK_GrowthPack) return;
    // Seen stays hidden here; only Armed turns into Shown.
    if (reached(0) && previewBadge() == PreviewBadge::Armed) setPreviewBadge(PreviewBadge::Shown);
    if (previewBadge() == PreviewBadge::Shown) OBJ_GrowthPackAlarm->show();
}

void GrowthPack::Buy_GrowthPack() {
    GM->creditAfter(0.5F, [this] { Delay_BuyGrowthPack(); });
}

void GrowthPack::Delay_BuyGrowthPack() {
    Prefs::SetInt("GrowthPack", 1);
    markBought();
    Check_GrowthPack();
    GM->AS_Unlock->play();
    // The effect belongs to the medal shop and is only borrowed; Dealy_Effect moves it on to the
    // gem result afterwards.
    get<MedalShop>().Eff_getMedalShop->setParent(*OBJ_GrowthPackInfo, /*keepWorldPose=*/false);
    callAfter<&GrowthPack::Dealy_Effect>(3);
    reportSale(Sale::GrowthPack);
}

void GrowthPack::Dealy_Effect() const {
    get<MedalShop>().Eff_getMedalShop->setParent(*GM->OBJ_ShopGemResult, /*keepWorldPose=*/false);
}

void GrowthPack::Get_GrowthGem(int gem) {
    // Hidden first, because Check_GrowthPack shows it again if the next milestone is already
    // reached.
    OBJ_GrowthPackAlarm->hide();
    setPreviewBadge(PreviewBadge::Armed);
    if (!OK_GrowthPack) return GM->LockMessage_GrowthPack();
    GM->Get_GemPopup(gem);
    Prefs::SetInt("GrowthPack_Reward", ++Reward_GrowthPack);
    Check_GrowthPack();
}

void GrowthPack::Close_GrowthPackAlarm() {
    if (OK_GrowthPack) return;
    OBJ_GrowthPackAlarm->hide();
    setPreviewBadge(PreviewBadge::Seen);
}
