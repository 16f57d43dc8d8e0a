#pragma once

#include "engine/engine.h"
#include "hangar/grade_skills.h"

/// Children of `OBJ_skillInfoMenu`.
enum class SkillTipPart { Pointer, GradePlate = 2, GradeLetter };
/// Children of a new-skill panel.
enum class NewSkillPart { Description, GradePlate, Icon, Effect };

/// The row of six grade skills under the craft on show, its tooltip, and the panels that announce a new skill.
class SkillDisplay : public virtual Component {
public:
    /// The distance between two slots in the tooltip's units.
    static constexpr float skillPitch = 90;

    /// Its first six children are the slots.
    Ref<Object> OBJ_skillMenu;
    std::array<Ref<Image>, skillSlots> IMG_skillIcon;
    /// The slots' lock covers.
    std::array<Ref<Object>, skillSlots> OBJ_PlayerSkillUI;
    std::vector<Picture> IMG_skillAllIcon;
    Ref<Object> OBJ_skillInfoMenu;
    Ref<Label> TXT_skillInfo;
    Template Eff_UnlockNewSkill;
    Ref<Object> OBJ_tempNewSkillEff;

    void Set_SkillPlaneIcon(int Num) { setSkillIcons(planeSkill, Num); }
    void Set_SkillDroneIcon(int Num) { setSkillIcons(droneSkill, Num); }
    void Go_SkillInfo(int NUN_skill);
    void Close_SkillInfo() { OBJ_skillInfoMenu->hide(); }
    void PlayerSkill_Info(Object& OBJ_newSkillMenu, int PlayerGrade) const;
    void DroneSkill_Info(Object& OBJ_newSkillMenu, int DroneGrade) const;

    void openSkillsUpTo(int grade);
    /// Makes a slot sparkle until it is looked at.
    void markNewSkill(int slot);
    void dropNewSkillEffect();

private:
    using SkillTable = GradeSkill (*)(int craft, int slot);

    Picture skillPicture(GradeSkill skill) const { return IMG_skillAllIcon[static_cast<int>(skill.icon)]; }
    void setSkillIcons(SkillTable table, int craft);
    void fillNewSkill(Object& panel, SkillTable table, int craft, int grade) const;
};
