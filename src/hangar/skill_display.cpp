/*
 * Fills the skill row, its tooltip and the new-skill panels from a table function that maps craft
 * and slot to a skill. Planes and drones share the same code and differ only in the table passed
 * in. A slot number doubles as a grade, so it also picks the plate's colour and letter.
 */
#include "hangar/skill_display.h"

#include "core/game_mnger.h"

namespace {

std::string describeSkill(GradeSkill skill) {
    const LocalizingMnger& texts = *GM->LocalMng;
    const std::string& text =
        skill.catalogue == GradeSkill::Plane ? texts.STR_skill[skill.text] : texts.STR_skillDrone[skill.text];
    // A skill without a percentage shows its bare text; one with 5 gets " +5%" after it.
    return skill.percent == 0 ? text : formatText("{} +{}%", text, skill.percent);
}

}  // namespace

void SkillDisplay::setSkillIcons(SkillTable table, int craft) {
    // A craft number outside the roster leaves the icons as they were.
    if (craft < 0 || craft >= craftCount) return;
    for (int slot = 0; slot < skillSlots; ++slot) IMG_skillIcon[slot]->picture = skillPicture(table(craft, slot));
}

void SkillDisplay::openSkillsUpTo(int grade) {
    // Slot 0 is skipped, as grades start at 0 and its skill is open from the start. At grade 2,
    // slots 1 and 2 are uncovered and white, while 3 to 5 stay covered and tinted.
    for (int slot = 1; slot < skillSlots; ++slot) {
        OBJ_PlayerSkillUI[slot]->setActive(grade < slot);
        IMG_skillIcon[slot]->color = grade < slot ? Color::bytes(90, 120, 160) : Color::white;
    }
}

void SkillDisplay::Go_SkillInfo(int NUN_skill) {
    const Object& tip = OBJ_skillInfoMenu->show();
    if (NUN_skill >= 0 && NUN_skill < skillSlots) {
        // Offsets count from the middle of the row: with six slots, slot 0 gives -2.5 and so -225,
        // slot 5 gives +225.
        const float fromMiddle = static_cast<float>(NUN_skill) - (skillSlots - 1) / 2.F;
        tip.child(SkillTipPart::Pointer).setLocalPosition({fromMiddle * skillPitch, 0, 0});
        tip.child(SkillTipPart::GradePlate).get<Image>().color = GM->gradeColor(NUN_skill);
        tip.child(SkillTipPart::GradeLetter).get<Label>().setText(gradeLetters(NUN_skill));
        TXT_skillInfo->setText(describeSkill(GM->OK_dronMenu ? droneSkill(GM->NUM_tempUiDrone, NUN_skill)
                                                             : planeSkill(GM->NUM_tempUiPlayer, NUN_skill)));
    }
    dropNewSkillEffect();
}

void SkillDisplay::PlayerSkill_Info(Object& OBJ_newSkillMenu, int PlayerGrade) const {
    fillNewSkill(OBJ_newSkillMenu, planeSkill, GM->NUM_tempUiPlayer, PlayerGrade);
}

void SkillDisplay::DroneSkill_Info(Object& OBJ_newSkillMenu, int DroneGrade) const {
    fillNewSkill(OBJ_newSkillMenu, droneSkill, GM->NUM_tempUiDrone, DroneGrade);
}

void SkillDisplay::fillNewSkill(Object& panel, SkillTable table, int craft, int grade) const {
    if (!isEarnedSkill(craft, grade)) return;
    const GradeSkill skill = table(craft, grade);
    panel.child(NewSkillPart::Description).get<Label>().setText(describeSkill(skill));
    panel.child(NewSkillPart::GradePlate).get<Image>().color = GM->gradeColor(grade);
    panel.child(NewSkillPart::Icon).get<Image>().picture = skillPicture(skill);
}

void SkillDisplay::markNewSkill(int slot) {
    OBJ_tempNewSkillEff = instantiate(Eff_UnlockNewSkill, OBJ_skillMenu->child(slot));
}

void SkillDisplay::dropNewSkillEffect() {
    if (OBJ_tempNewSkillEff) OBJ_tempNewSkillEff->destroy();
    // Cleared so that a second call finds nothing to destroy.
    OBJ_tempNewSkillEff = nullptr;
}
