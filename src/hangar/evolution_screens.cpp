/*
 * Shows what evolving the craft on view gives and costs, and plays the ceremony for an evolution.
 * Go_EvolveInfoMenu fills the info screen in two halves, the next step and its cost, and the
 * evolve buttons pass the purchase on to the upgrade components. Go_EvolveMenu starts the ceremony
 * as a coroutine that clears the hangar, counts up the level limit and may reveal a skill.
 * GM->OK_dronMenu picks between plane and drone, and GM->shownEntry() gives the craft.
 */
#include "hangar/evolution_screens.h"

#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "hangar/craft_upgrade.h"
#include "hangar/hangar_texts.h"
#include "services/social_mnger.h"

namespace {

/// Shows a label and gives it a text.
Label& reveal(Object& object, std::string text) {
    auto& label = object.show().get<Label>();
    label.setText(std::move(text));
    return label;
}

const std::string& upgradeText(int index) { return GM->LocalMng->STR_upgrade[index]; }

// Adds up four saved values, so a single half step on one plane, 0 + 1 + 0 + 0, is enough to end
// the offer.
bool firstEvolutionIsToCome() {
    int steps = 0;
    for (const char* key : {"playerGrade1", "playerGradePlus1", "playerGrade2", "playerGradePlus2"})
        steps += Prefs::GetInt(key);
    return steps == 0;
}

void setHeight(Object& object, float y) { object.setLocalPosition({object.localPosition().x, y, 0}); }

}  // namespace

void EvolutionScreens::Go_EvolveInfoMaxLevelBtn() {
    if (GM->shownEntry().atFinalGrade()) {
        GM->AS_cancel->play();
    } else {
        Go_EvolveInfoMenu(false);
    }
}

void EvolutionScreens::Go_EvolveInfoMenu(bool OK_evolve) {
    const CraftEntry& craft = GM->shownEntry();
    GM->GS = GameState::EvolveInfoMenu;
    OBJ_EvolveInfoMenu->show();
    GM->OBJ_skillMenu->hide();
    GM->OBJ_IconBtn[IconBtn::Back]->show();
    GM->OBJ_IconBarMenu->hide();
    get<PlayerUpgrade>().Num_CurrentPlane = GM->NUM_tempUiPlayer;

    craft.fleet().card.menu->hide();
    if (GM->OK_dronMenu) GM->OBJ_PlayerGroup->hide();
    OBJ_EvolveInfoMenu->child(EvolveInfoPart::DroneOnly).setActive(GM->OK_dronMenu);
    GM->LocalMng->TXT_upgrade[UpgradeLabel::LevelNotice]->object().setActive(craft.level < craft.maxLevel);
    // The ceremony switches this label off, so it has to be switched on again when the screen
    // opens.
    GM->LocalMng->TXT_upgrade[UpgradeLabel::EarnHint]->setEnabled(true);
    showNextStep(craft);
    showEvolveCost(craft, OK_evolve);
}

void EvolutionScreens::showNextStep(const CraftEntry& craft) const {
    using enum EvolveInfoPart;
    const Object& menu = *OBJ_EvolveInfoMenu;
    const bool whole = craft.nextStepIsWhole();
    // A whole step from grade 2 leads to 3 without a half mark. A half step stays at 2 and gains
    // the mark, hence the !whole passed with the next letters.
    const int next = whole ? craft.grade + 1 : craft.grade;

    reveal(menu.child(Title), upgradeText(UpgradeText::Evolve));
    reveal(menu.child(Grade), gradeLetters(craft.grade, craft.onHalfStep())).color = GM->gradeColor(craft.grade);
    reveal(menu.child(NextGrade), gradeLetters(next, !whole)).color = GM->gradeColor(next);
    reveal(menu.child(MaxLevelCaption), upgradeText(UpgradeText::MaxLevel));
    reveal(menu.child(MaxLevel), std::to_string(craft.maxLevel));
    reveal(menu.child(NextMaxLevel), std::to_string(craft.maxLevel + craft.levelsPerStep()));

    // Skill slots are numbered by grade, so a whole step to grade 5 still brings a skill and one
    // to grade 6 does not.
    const bool newSkill = whole && next < skillSlots;
    menu.child(NewSkillCaption).setActive(newSkill).get<Label>().setText(upgradeText(UpgradeText::NewSkill));
    menu.child(NewSkill).setActive(newSkill);
    if (newSkill) fillShownCraftsSkill(menu.child(NewSkill), next);
}

void EvolutionScreens::showEvolveCost(const CraftEntry& craft, bool priceOnly) const {
    using enum EvolveInfoPart;
    const Object& menu = *OBJ_EvolveInfoMenu;

    // One of the three buttons stays active: the general one beside the piece bar, or the one for
    // the craft's kind in the price-only view.
    const EvolveInfoPart offered = !priceOnly ? Evolve : GM->OK_dronMenu ? EvolveDrone : EvolvePlane;
    for (const EvolveInfoPart control : {Evolve, EvolvePlane, EvolveDrone})
        menu.child(control).setActive(control == offered);
    reveal(menu.child(offered).child(EvolveButtonPart::Price), std::to_string(craft.evolveGems)).color =
        gemPriceColor(craft.evolveGems);
    reveal(menu.child(offered).child(EvolveButtonPart::Caption), upgradeText(UpgradeText::Evolve));

    const bool enoughPieces = craft.pieces() >= craft.evolvePieces;
    menu.child(RequiredCaption).setActive(!priceOnly).get<Label>().setText(upgradeText(UpgradeText::Required));
    const Object& bar = menu.child(PieceBar).setActive(!priceOnly);
    auto& gauge = bar.child(PieceBarPart::Gauge).get<Slider>();
    gauge.setMaxValue(static_cast<float>(craft.evolvePieces));
    gauge.setValue(static_cast<float>(craft.pieces()));
    bar.child(PieceBarPart::Count).get<Label>().format("{}/{}", craft.pieces(), craft.evolvePieces);
    bar.child(PieceBarPart::Button).get<Button>().setInteractable(!enoughPieces);

    // The gift shows only when pieces and level already suffice, so that gems are all that can be
    // lacking. It is kept to planes 0 and 1 and to the full view.
    const bool gift = !priceOnly && !GM->OK_dronMenu && craft.index <= 1 && enoughPieces &&
                      craft.level >= craft.maxLevel && firstEvolutionIsToCome();
    reveal(menu.child(EvolveFree).setActive(gift).child(0), upgradeText(UpgradeText::Evolve));
}

void EvolutionScreens::fillShownCraftsSkill(Object& panel, int grade) const {
    if (GM->OK_dronMenu) {
        GM->DroneSkill_Info(panel, grade);
    } else {
        GM->PlayerSkill_Info(panel, grade);
    }
}

void EvolutionScreens::EvolveCheckGemBtn() {
    if (GM->OK_dronMenu) {
        get<PlayerDroneUpgrade>().Evolve_Drone();
    } else {
        get<PlayerUpgrade>().Evolve_Player();
    }
}

// The gems are added before the attempt so that they count towards the price, and taken back if no
// evolution took place. A player with 10 gems has 60 during the attempt and 10 after a refusal.
void EvolutionScreens::EvolveFreeBtn() {
    if (firstEvolutionIsToCome()) {
        GM->NUM_gem += firstEvolutionGift;
        if (!get<PlayerUpgrade>().Evolve_Player()) GM->NUM_gem -= firstEvolutionGift;
    }
    OBJ_EvolveInfoMenu->child(EvolveInfoPart::EvolveFree).hide();
}

void EvolutionScreens::Go_EvolveMenu() {
    try {
        start<&EvolutionScreens::Go_EvolveMenu2>();
    } catch (const std::exception&) {
        reportEvolveFailure();
    }
}

void EvolutionScreens::reportEvolveFailure() {
    constexpr int evolveReport = 4;
    const int plane = GM->NUM_tempUiPlayer;
    GM->social->Event_BugReport(evolveReport,
                                formatText("진화오류기체{}_레벨{}", plane + 1, GM->NUM_PlayerLevel[plane]));
}

// The evolution must already have been applied, because the title, grade and limit shown here are
// read from the entry as the new ones.
Routine EvolutionScreens::Go_EvolveMenu2() {
    setStageForCeremony();
    GM->AS_Evolve->play();
    GM->Vibration_Loop(30, 0.05F);
    co_await seconds(1.9F);
    GM->AS_Evolve->stopPlaying();
    co_await seconds(0.2F);

    const CraftEntry& craft = GM->shownEntry();
    GM->AS_Unlock->play();
    Vibration::CreateOneShot(10, 200);
    reveal(OBJ_EvolveMenu->child(CeremonyPart::Title), craft.title());
    co_await seconds(1);

    // The old limit is worked back from the new one: a drone now limited to 60 counts up from 40,
    // at 20 levels a step.
    co_await countUpMaxLevel(craft.maxLevel - craft.levelsPerStep(), craft.maxLevel);
    constexpr int lastAnnouncedSkill = 4;
    if (!craft.onHalfStep() && craft.grade <= lastAnnouncedSkill) co_await revealNewSkill(craft.grade);
    co_await seconds(1);

    GM->OBJ_IconBarMenu->parent()->show();
    GM->OBJ_IconBtn[IconBtn::Back]->show();
    // Comes last, so that the way back opens only once the whole ceremony has run.
    GM->OK_backLock = false;
}

void EvolutionScreens::setStageForCeremony() {
    using enum CeremonyPart;
    GM->GS = GameState::EvolveMenu;
    for (Object* inTheWay : {OBJ_EvolveInfoMenu.get(), GM->OBJ_PlayerUpgradeMenu.get(), GM->OBJ_DronUpgradeMenu.get(),
                             GM->OBJ_skillMenu.get(), GM->OBJ_IconGroup.get(), GM->OBJ_IconBtn[IconBtn::Back].get(),
                             GM->OBJ_IconBarMenu.get(), GM->OBJ_IconBarMenu->parent()}) {
        inTheWay->hide();
    }
    GM->LocalMng->TXT_upgrade[UpgradeLabel::EarnHint]->setEnabled(false);
    setHeight(*GM->OBJ_PlayerGroup, -200);
    setHeight(*GM->OBJ_DroneAllGroupUI, 215);
    (GM->OK_dronMenu ? GM->OBJ_PlayerGroup : GM->OBJ_DroneAllGroupUI)->hide();

    // Clears what an earlier ceremony left visible; the coroutine reveals the parts again as it
    // reaches them.
    for (const CeremonyPart part : {Title, MaxLevelCaption, OldMaxLevel, Counter, NewSkillCaption, NewSkill})
        OBJ_EvolveMenu->child(part).hide();
    OBJ_EvolveMenu->child(PlaneEffect).setActive(!GM->OK_dronMenu);
    OBJ_EvolveMenu->child(DroneEffect).setActive(GM->OK_dronMenu);
    OBJ_EvolveMenu->show();
}

Routine EvolutionScreens::countUpMaxLevel(int from, int to) {
    constexpr int ticks = 10;
    reveal(OBJ_EvolveMenu->child(CeremonyPart::MaxLevelCaption), upgradeText(UpgradeText::MaxLevel));
    reveal(OBJ_EvolveMenu->child(CeremonyPart::OldMaxLevel), std::to_string(from));
    co_await seconds(0.5F);

    Label& counter = reveal(OBJ_EvolveMenu->child(CeremonyPart::Counter), std::to_string(from));
    counter.fontSize = 300;
    for (int tick = 1; tick <= ticks; ++tick) {
        co_await seconds(0.05F);
        // Multiplying before dividing keeps the integer steps from being rounded away and ends
        // exactly on the target: from 20 to 40 it shows 22, 24 and so on up to 40.
        counter.setNumber(from + (to - from) * tick / ticks);
        // The size alternates to make the number pulse. Tick 10 is even and would end large, so
        // the last tick is forced to the small size.
        counter.fontSize = tick % 2 == 1 || tick == ticks ? 230 : 300;
        GM->AS_click->play();
        Vibration::CreateOneShot(10, 50);
    }
}

Routine EvolutionScreens::revealNewSkill(int grade) {
    co_await seconds(0.5F);
    reveal(OBJ_EvolveMenu->child(CeremonyPart::NewSkillCaption), upgradeText(UpgradeText::NewSkill));
    co_await seconds(0.5F);

    GM->AS_ShieldOff->play();
    GM->Vibration_Button();
    Object& panel = OBJ_EvolveMenu->child(CeremonyPart::NewSkill).show();
    panel.child(NewSkillPart::Effect).reshow();
    GM->markNewSkill(grade);
    fillShownCraftsSkill(panel, grade);
}
