/*
 * Answers which skill a craft has at a given grade, from constant tables with one row per craft
 * and one column per grade. Small builders fix the text catalogue, text position and icon of the
 * recurring skills, so the rows state little more than percentages. The slot passed in is the
 * grade itself, with 0 for D and 5 for SS.
 */
#include "hangar/grade_skills.h"

#include "hangar/craft_tables.h"

namespace {

constexpr GradeSkill weaponSkill(int text, int percent = 0) {
    return {GradeSkill::Plane, text, SkillIcon::Weapon, percent};
}
// The drone table uses this and attackSkill too, so a drone's skill can point into the plane
// catalogue. Readers must go by the catalogue member, not by the kind of craft.
constexpr GradeSkill hitPointSkill(int percent) { return {GradeSkill::Plane, 0, SkillIcon::HitPoints, percent}; }
constexpr GradeSkill attackSkill(int percent) { return {GradeSkill::Plane, 1, SkillIcon::Attack, percent}; }
constexpr GradeSkill missileSkill(int percent) { return {GradeSkill::Drone, 1, SkillIcon::Missile, percent}; }
constexpr GradeSkill bombSkill(int percent) { return {GradeSkill::Drone, 4, SkillIcon::Bomb, percent}; }

}  // namespace

// Neither index is checked, so a grade past the last slot must be ruled out by the caller. Plane 1
// at slot 3 gives weapon text 4 with 30 percent.
GradeSkill planeSkill(int plane, int slot) {
    constexpr GradeSkill ultimate{GradeSkill::Plane, 12, SkillIcon::Ultimate};
    constexpr GradeSkill revival{GradeSkill::Plane, 13, SkillIcon::Revival};
    constexpr GradeSkill skills[craftCount][skillSlots] = {
        {weaponSkill(5), hitPointSkill(5), attackSkill(10), hitPointSkill(10), ultimate, revival},
        {weaponSkill(6), attackSkill(5), hitPointSkill(10), weaponSkill(4, 30), weaponSkill(2), revival},
        {weaponSkill(7), hitPointSkill(5), attackSkill(10), weaponSkill(3, 30), weaponSkill(2), revival},
        {weaponSkill(8), attackSkill(5), hitPointSkill(10), weaponSkill(4, 30), weaponSkill(2), revival},
        {weaponSkill(5), hitPointSkill(5), attackSkill(10), weaponSkill(3, 10), weaponSkill(2), revival},
        {weaponSkill(9), hitPointSkill(5), attackSkill(10), hitPointSkill(10), weaponSkill(2), revival},
        {weaponSkill(10), hitPointSkill(5), attackSkill(10), weaponSkill(4, 30), ultimate, revival},
        {weaponSkill(11), hitPointSkill(5), attackSkill(10), attackSkill(10), weaponSkill(2), revival},
    };
    return skills[plane][slot];
}

GradeSkill droneSkill(int drone, int slot) {
    constexpr int firstPairingText = 7;
    // Has to return before the table is read, since slot 0 would become column -1 there. Drone 3
    // gets text 10.
    if (slot == 0) return {GradeSkill::Drone, firstPairingText + drone, SkillIcon::Missile};

    constexpr GradeSkill heal{GradeSkill::Drone, 0, SkillIcon::Repair};
    constexpr GradeSkill extraBomb{GradeSkill::Drone, 2, SkillIcon::Bomb};
    constexpr GradeSkill recovery{GradeSkill::Drone, 3, SkillIcon::Repair};
    constexpr GradeSkill magnet{GradeSkill::Drone, 5, SkillIcon::Magnet};
    constexpr GradeSkill ultimate{GradeSkill::Drone, 6, SkillIcon::Ultimate};
    // Columns start at slot 1, so slot 3 of drone 2 is read from column 2, which is heal.
    constexpr GradeSkill fromGradeC[craftCount][skillSlots - 1] = {
        {missileSkill(5), magnet, heal, bombSkill(50), recovery},
        {missileSkill(5), bombSkill(30), missileSkill(10), ultimate, recovery},
        {missileSkill(5), hitPointSkill(5), heal, bombSkill(50), recovery},
        {missileSkill(5), magnet, bombSkill(30), ultimate, recovery},
        {missileSkill(5), hitPointSkill(5), heal, missileSkill(15), recovery},
        {missileSkill(5), magnet, missileSkill(10), bombSkill(50), recovery},
        {missileSkill(5), attackSkill(5), heal, missileSkill(15), recovery},
        {missileSkill(5), bombSkill(30), missileSkill(10), extraBomb, recovery},
    };
    return fromGradeC[drone][slot - 1];
}

// Craft 5 starts at grade 2, so it can earn the skills of grades 3, 4 and 5, while that of grade 2
// is there from the start.
bool isEarnedSkill(int craft, int grade) { return grade > startGrade(craft) && grade < skillSlots; }
