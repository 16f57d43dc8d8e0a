/*
 * Sells the levels of the ability lines and keeps their buttons, badges and pop-up in step with
 * the saved ranks. A rank counts the levels bought in a line, so it is also the index of the next
 * level for sale. Opening the pop-up stores the line and its price in the fields that
 * Get_Ability() reads when the player buys. A purchase writes the stones and the new rank to the
 * preferences, and the buttons and badges are then redrawn from there.
 */
#include "hangar/ability_manager.h"

#include "core/game_mnger.h"
#include "daily/quest_manager.h"
#include "frontend/drop_in.h"
#include "frontend/vibration.h"
#include "hangar/hangar_texts.h"

namespace {

constexpr int supportLine = 3;

std::string rankKey(int line) { return formatText("AbilityRank{}", line + 1); }

// A negative saved value counts as 0, since the rank is used as an index.
int savedRank(int line) { return std::max(Prefs::GetInt(rankKey(line)), 0); }

}  // namespace

Object& AbilityManager::buttonPart(int line, int level, AbilityButtonPart part) const {
    return BTN_Ability[line].at(level)->object().child(part);
}

void AbilityManager::Check_AbilityAllBtn() {
    for (int line = 0; line < abilityLines; ++line) Check_AbilityBtn(line);
    Check_AbliktyAlarm();
}

void AbilityManager::Check_AbilityBtn(int line) {
    const int rank = savedRank(line);
    // At rank 2, levels 0 and 1 turn green as bought, level 2 loses its lock and turns grey, and
    // the later ones stay as they are.
    for (int level = 0; level <= rank && level < abilityLevels; ++level) {
        buttonPart(line, level, AbilityButtonPart::Lock).hide();
        buttonPart(line, level, AbilityButtonPart::Plate).get<Image>().color =
            level < rank ? Color::bytes(60, 150, 0) : Color::bytes(80, 100, 120);
    }
}

void AbilityManager::Check_AbliktyAlarm() {
    NUM_alarmAbility = 0;
    const int stones = Prefs::GetInt("stone");
    for (int line = 0; line < abilityLines; ++line) {
        const int rank = savedRank(line);
        // A finished line has no button at this index.
        if (rank >= abilityLevels) continue;
        // Not Check_NeedCoin: a count-up may end while the pop-up is open, and must leave its price alone.
        const AbilityPrice price = abilityPrice(rank);
        const bool affordable = stones >= price.stones && GM->NUM_coin >= price.coins;
        // Only the next level's badge is touched here, so Get_Ability() itself hides the badge of
        // the level it sells.
        buttonPart(line, rank, AbilityButtonPart::Badge).setActive(affordable);
        if (affordable) ++NUM_alarmAbility;
    }
    GM->OBJ_Alarm[Alarm::QuestsTab]->setActive(NUM_alarmAbility > 0);
    GM->OBJ_Alarm[Alarm::AbilityPage]->setActive(NUM_alarmAbility > 0);
}

void AbilityManager::Check_NeedCoin(int level) {
    const AbilityPrice price = abilityPrice(level);
    NUM_needCoins = price.coins;
    NUM_needStone = price.stones;
}

void AbilityManager::Go_AbilityInfo(int line, int level) {
    const LocalizingMnger& texts = *GM->LocalMng;
    const std::array names{&texts.STR_upgrade[UpgradeText::Plane], &texts.STR_upgrade[UpgradeText::Drone],
                           &texts.STR_Ability[1], &texts.STR_Ability[2]};
    const std::array descriptions{&texts.STR_AbilityRank1, &texts.STR_AbilityRank2, &texts.STR_AbilityRank3,
                                  &texts.STR_AbilityRank4};

    NUM_currentAbility = line;
    const Object& popup = *OBJ_AbilityPopup;
    popup.child(AbilityPopupPart::Title)
        .get<Label>()
        .format("{} - {} {}", texts.STR_Ability[0], *names[line], level + 1);
    popup.child(AbilityPopupPart::Description).get<Label>().setText(descriptions[line]->at(level));
    popup.child(AbilityPopupPart::Icon).get<Image>().picture =
        buttonPart(line, level, AbilityButtonPart::Plate).child(0).get<Image>().picture;
    Go_AbilityInfo_Popup(level, savedRank(line));
}

void AbilityManager::Go_AbilityInfo_Popup(int level, int NUM_abilityRank) {
    GM->OK_abilityInfoPopup = true;
    Check_NeedCoin(level);
    const int stones = Prefs::GetInt("stone");
    const bool enoughStones = stones >= NUM_needStone;
    const bool next = level == NUM_abilityRank;

    Object& popup = *OBJ_AbilityPopup;
    TXT_needStone->format("<color={}>{}</color>/{}", enoughStones ? "white" : "red", stones, NUM_needStone);
    popup.child(AbilityPopupPart::Frame).child(stoneShortagePanel).setActive(!enoughStones);
    // A lack of stones hides the buy button, while a lack of coins only darkens the price and is
    // reported on buying. A level beyond the next shows neither this button nor the bought mark.
    popup.child(AbilityPopupPart::Buy).setActive(next && enoughStones);
    popup.child(AbilityPopupPart::Bought).setActive(level < NUM_abilityRank);
    if (next) {
        TXT_needCoins->setNumber(NUM_needCoins);
        TXT_needCoins->color = GM->NUM_coin < NUM_needCoins ? Color::bytes(100, 70, 0) : Color::white;
    }
    GM->AS_click->play();
    dropIn(popup);
}

void AbilityManager::Get_Ability() {
    if (GM->NUM_coin < NUM_needCoins) {
        GM->reportShortage(Shortage::Coins);
        Close_AbilityInfo();
        return;
    }
    const int line = NUM_currentAbility;
    // Read before the new rank is saved: this is the level being sold, and the effect, badge and
    // price below all belong to it.
    const int level = savedRank(line);
    Eff_GetAbility->setParent(BTN_Ability[line].at(level)->object());
    Eff_GetAbility->setLocalPosition({0, 0, 0});
    Eff_GetAbility->reshow();
    buttonPart(line, level, AbilityButtonPart::Badge).hide();

    Check_NeedCoin(level);
    get<QuestManager>().TXT_stone->setNumber(Prefs::addInt("stone", -NUM_needStone));
    Prefs::SetInt(rankKey(line), level + 1);
    if (line == supportLine) {
        // The energy cap follows this line's rank, so the running value is raised along with the
        // saved rank.
        GM->NUM_energyMax = energyCap(level + 1);
        GM->showEnergy();
    }
    GM->CoinSpend(NUM_needCoins);

    // Comes after the rank is saved, because it reads the ranks back to open the next level's
    // button.
    Check_AbilityAllBtn();
    GM->AS_Unlock->play();
    Close_AbilityInfo();
    Vibration::CreateOneShot(10, 200);
}

void AbilityManager::Close_AbilityInfo() {
    GM->OK_abilityInfoPopup = false;
    OBJ_AbilityPopup->hide();
}
