#pragma once

/// A craft gains one skill at each grade from D to SS.
inline constexpr int skillSlots = 6;

/// Positions in `IMG_skillAllIcon`.
enum class SkillIcon { Weapon, HitPoints, Attack, Ultimate, Magnet, Bomb, Revival, Missile, Repair };

/// How a grade skill is described: a line of the text catalogue, perhaps followed by a percentage.
struct GradeSkill {
    enum Catalogue { Plane, Drone };  ///< `STR_skill` or `STR_skillDrone`

    Catalogue catalogue;
    int text;
    SkillIcon icon;
    int percent = 0;
};

GradeSkill planeSkill(int plane, int slot);
GradeSkill droneSkill(int drone, int slot);

/// Whether a craft can gain this grade's skill by evolving, rather than start with it.
bool isEarnedSkill(int craft, int grade);

/// Crafts come in pairs of rising rarity.
constexpr int startGrade(int craft) { return craft / 2; }
