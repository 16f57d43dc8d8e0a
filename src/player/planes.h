#pragma once

/// The planes by their index in the roster.
namespace planes {
enum Index { Kestrel, Mistral, Mantis, Arbalest, Nocturne, Bastion, Phoenix, Zenith };

/// From this grade a plane's ultimate is stronger.
inline constexpr int strongUltimateGrade = 3;
/// From this grade the ultimate shields the plane or, where it has no shield, recharges quickly once a run.
inline constexpr int ultimatePerkGrade = 4;
inline constexpr int revivalGrade = 5;

constexpr bool hasUltimateShield(int plane) { return plane == Kestrel || plane == Phoenix; }
}  // namespace planes
