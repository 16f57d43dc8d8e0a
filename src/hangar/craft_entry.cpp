/*
 * Carries one craft from its saved values through showing, unlocking, levelling and evolving, and
 * saves what changes. fleet() returns a bundle of references, so writing through it changes the
 * game's shared arrays even where the bundle is const. Level and grade are held both there and in
 * the entry, and must change together. load() fills both, and choose() then makes this craft the
 * one that the shared card describes. Whatever differs between planes and drones goes through the
 * virtual methods.
 */
#include "hangar/craft_entry.h"

#include "core/game_mnger.h"
#include "daily/quest_manager.h"

std::string CraftEntry::key(std::string_view value) const {
    return formatText("{}{}{}", fleet().keyPrefix, value, index + 1);
}

void CraftEntry::load() {
    const Fleet kind = fleet();
    kind.levels[index] = level = Prefs::GetInt(key("Level"));
    // On the first load the grade set on the entry becomes the saved one; testing for the key
    // keeps a saved grade of 0 distinct from none.
    if (Prefs::HasKey(key("Grade"))) {
        grade = Prefs::GetInt(key("Grade"));
    } else {
        Prefs::SetInt(key("Grade"), grade);
    }
    kind.grades[index] = grade;
    loadExtras();
    ownership = Prefs::GetInt(key("Unlock"));
    // Craft 0 is owned without a saved unlock, so it skips this step.
    if (ownership > 0 && index != 0) {
        OBJ_lockIcon->hide();
        onGranted();
    }
    applyGradeStep();
    loadPieces();
    if (index == kind.equipped) {
        kind.card.equippedMarker->setPosition(object().position());
        choose();
    }
}

void CraftEntry::loadPieces() const { fleet().pieces[index] = Prefs::GetInt(key("Piece")); }

void CraftEntry::savePieces() const {
    Prefs::SetInt(key("Piece"), pieces());
    refreshButton();
}

void CraftEntry::addPieces(int count) const {
    fleet().pieces[index] += count;
    savePieces();
}

void CraftEntry::saveLevel() const { Prefs::SetInt(key("Level"), level); }

void CraftEntry::choose() {
    // Comes before the panels are set, so that a craft unlocked just now is shown as owned.
    if (!owned() && unlockRoute(index) == UnlockRoute::Progress && earned()) unlockByProgress();

    const Fleet kind = fleet();
    kind.card.ownedPanel->setActive(owned());
    kind.card.lockPanel->setActive(!owned());
    kind.card.equipButton->setInteractable(index != kind.equipped);
    if (!owned()) showLockPanel();

    // Several level-ups in a row lead to one report, made at the next choice. It must come before
    // shown changes, since it is about the craft that was on show until now.
    if (std::exchange(kind.unreportedLevelUp, false)) reportLevelUp(kind.shown, kind.levels[kind.shown]);
    for (int craft = 0; craft < craftCount; ++craft) kind.models[craft]->setActive(craft == index);
    kind.shown = index;

    fillCard();
    GM->Close_SkillInfo();
    showSkillIcons();
}

void CraftEntry::unlockByProgress() {
    grant();
    GM->AS_respwan->play();
    GM->OBJ_UnlockEff->reshow();
    // Has to follow grant(), as AlarmCheck() ignores a craft that is not owned.
    AlarmCheck();
    reportAchievement();
    GM->get<QuestManager>().Check_QuestAlarm();
}

void CraftEntry::showLockPanel() const {
    constexpr int firstPackCraft = 5;
    constexpr int attendanceEventText = 7;
    const CraftCard card = fleet().card;
    const UnlockRoute route = unlockRoute(index);

    card.lockPanel->child(LockPart::Condition).setActive(route != UnlockRoute::Pack);
    card.lockPanel->child(LockPart::Attendance).setActive(route == UnlockRoute::Attendance);
    for (int craft = firstPackCraft; craft < craftCount; ++craft) {
        // The pack panels follow one another from FirstPack, so craft 6 shows the second of the
        // three and hides the others.
        card.lockPanel->child(static_cast<int>(LockPart::FirstPack) + craft - firstPackCraft).setActive(craft == index);
    }
    if (route == UnlockRoute::Attendance) card.unlockMessage->setText(GM->LocalMng->SRT_etc[attendanceEventText]);
    if (route == UnlockRoute::Progress) card.unlockMessage->setText(unlockCondition());
}

void CraftEntry::equip() {
    const Fleet kind = fleet();
    kind.card.equipButton->setInteractable(false);
    kind.equipped = index;
    Prefs::SetInt(kind.equippedKey, index);
    kind.card.equippedMarker->setPosition(object().position());
    // A pack equips its crafts from the shop, where no leaving of the hangar follows.
    if (!kind.card.menu->active()) GM->settleGradeBonuses();
}

void CraftEntry::grant() {
    ownership = 1;
    Prefs::SetInt(key("Unlock"), ownership);
    OBJ_unlockIcon->hide();
    OBJ_lockIcon->hide();
    onGranted();
    refreshButton();
}

void CraftEntry::raiseLevel() {
    ++level;
    // The shared copy rises with the entry's own. fillCard() then works out the price of the
    // following level, which the next purchase charges.
    ++fleet().levels[index];
    fillCard();
    saveLevel();
    fleet().unreportedLevelUp = true;
}

void CraftEntry::evolve() {
    const Fleet kind = fleet();
    // Taken before the step changes, while evolvePieces is still the cost of the step being
    // bought.
    kind.pieces[index] -= evolvePieces;
    climb();
    kind.grades[index] = grade;
    Prefs::SetInt(key("Grade"), grade);
    applyGradeStep();
    fillCard();
    savePieces();
    OBJ_evolveIcon->hide();
}

bool CraftEntry::Check_Upgrade() {
    // Refreshes levelPrice even when the answer is no.
    levelPrice = nextLevelPrice();
    return GM->NUM_coin >= levelPrice && level < maxLevel;
}

void CraftEntry::AlarmCheck() {
    if (!owned() || !Check_Upgrade()) return;
    ++GM->NUM_AlarmUpgrade;
    for (const int badge : std::array<int, 3>{Alarm::HangarTab, fleet().tabBadge, Alarm::HangarShortcut})
        GM->OBJ_Alarm[badge]->show();
}

void CraftEntry::refreshButton() const {
    Label& count = *fleet().card.rosterPieces[index];
    count.format("{}/{}", pieces(), evolvePieces);
    if (owned()) count.object().parent()->get<Image>().color = GM->gradeColor(grade);
}

void CraftEntry::fillCard() {
    const CraftCard card = fleet().card;
    levelPrice = nextLevelPrice();
    card.levelPrice->format("{0} ", levelPrice);
    card.levelPrice->color = coinPriceColor(levelPrice);
    card.buyPrice->format("{0} ", buyGems);
    card.buyPrice->color = gemPriceColor(buyGems);
    SkillCheck();

    card.maxLevelButton->setActive(level >= maxLevel);
    card.finalGradeMarker->setActive(atFinalGrade());
    card.evolveButton->setActive(!atFinalGrade() && pieces() >= evolvePieces);
    // Keeping the local pose places the frame on this button just as it sat on the last one.
    card.selectionFrame->setParent(object(), /*keepWorldPose=*/false);

    card.name->setText(title());
    card.level->setText(levelText());
    fillStats();
    card.pieces->format("{}/{}", pieces(), evolvePieces);
    card.pieceBar->setMaxValue(static_cast<float>(evolvePieces));
    card.pieceBar->setValue(static_cast<float>(pieces()));
}

void CraftEntry::SkillCheck() const {
    GM->openSkillsUpTo(grade);
    applyGradeBonus();
    GM->dropNewSkillEffect();
}

std::string CraftEntry::levelText() const { return formatText("LV. {} / <color=orange>{}</color>", level, maxLevel); }

std::string CraftEntry::statText(float value, float bonusPercent) {
    // Without a bonus the value stands alone; 100 with a bonus of 5 reads "100 +5%" once the tags
    // are rendered.
    if (bonusPercent == 0) return formatText("{0} ", value);
    return formatText(
        "{} <b><size=80><color=#A1FF00>+{}<b><size=70><color=#A1FF00>%</color></size></b></color></size></b>", value,
        bonusPercent);
}
