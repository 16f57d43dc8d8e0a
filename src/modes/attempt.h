#pragma once

#include "core/encrypted_player_prefs.h"
#include "engine/engine.h"

// What the modes have in common.

/// How far a mission, a challenge or a weekly level has come today, as it is saved.
struct Attempt {
    enum { Open, Failed, Done, Count };
};

/// A saved index among `count` things. One that is out of range reads as 0.
inline int savedIndex(const std::string& key, int count) {
    const int index = Prefs::GetInt(key);
    return index >= 0 && index < count ? index : 0;
}
