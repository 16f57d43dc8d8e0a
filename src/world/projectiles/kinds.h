#pragma once

/// The enemy bullets, by their index in the shared pools and templates.
namespace bullet {
enum Kind {
    Pellet,
    Bead,  ///< a mortar's first ring on Easy
    Ball,
    Rice,
    Needle,
    Drop,
    Arrow,
    Pearl,     ///< a mortar's first ring
    Seed,      ///< a seeker bomb's burst below Hard
    Shard,     ///< a mortar's second ring on Hard
    Spark,     ///< a mortar's second ring
    Brake,     ///< starts fast and slows down
    Bolt,      ///< starts slow and speeds up
    HookLeft,  ///< curves anticlockwise
    HookRight,
    Snake,     ///< swings from side to side
    Twin,      ///< a swaying pair
    Bubble,    ///< swells
    Wave,      ///< widens
    Stray,     ///< very fast, and veers at random
    Ember,     ///< a random speed
    Shell,     ///< splits in three
    Cluster,   ///< splits in four
    Splinter,  ///< what shells split into
    Mortar,    ///< flies to where the plane was and bursts into rings
    Snare,     ///< flies to where the plane was and lies there
    Ricochet,  ///< bounces off the edges of the screen
    Rebound,   ///< the same, larger and slower
    Lance,     ///< very fast: for guns that warn first
    Slug,
    Star,
    Halo,
    Comet,
    Petal,
    Sun,  ///< huge and slow
    KindCount
};
}  // namespace bullet

/// The enemy missiles, by their index in the shared pools and templates.
namespace missile {
enum Kind {
    Dumbfire,
    Tracker,   ///< homes gently
    Sprinter,  ///< aims for a second, then dashes
    Drifter,   ///< drifts for four seconds, then homes
    Hunter,    ///< homes hard
    Booster,   ///< speeds up
    Weaver,    ///< swings from side to side
    Torpedo,   ///< slow and heavy
    Micro,     ///< small, homes a little
    Pod,       ///< splits in three
    Harpoon,   ///< very fast: for guns that warn first
    Cruiser,   ///< homes slowly, hits hard
    KindCount
};
}  // namespace missile
