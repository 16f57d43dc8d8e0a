#pragma once

namespace driver {

/// The points in a player's life from which tests and the gallery start.
enum class Save {
    Fresh,   ///< Nothing saved: the first-run sign-in and the tutorial come
    Early,   ///< Stages 1 to 11 cleared: past the tutorial, with only the challenges open and only the first craft
    Middle,  ///< Stages 1 to 35 cleared: every mode open, three planes and three drones
    Late     ///< Stages 1 to 139 cleared on every difficulty, every craft far advanced, and a full wallet
};

/// Writes a prepared save over whatever is saved.
void writeSave(Save save);

}  // namespace driver
