#pragma once

#include <string>
#include <vector>

namespace driver {

/// One level of the campaign at one difficulty.
struct Sortie {
    int level = 1;
    bool planeStage = false;
    int difficulty = 0;

    std::string levelName() const;
};

/// Stages `from` to `to` and the plane stages that open after them, each at every difficulty.
std::vector<Sortie> campaignSorties(int from, int to);

struct Piloting {
    bool invulnerable = false;
    /// Nobody touches the screen.
    bool idle = false;
    /// About that of a person who has a whole screen to watch.
    float reaction = 0.45F;
    int seed = 1;
    /// The plane (outside the plane stages) and the drone.
    int craft = 0;
    /// How far both are above the levels that the card recommends.
    int levelsAhead = 0;
};

struct Debriefing {
    /// A run is stuck if it has not ended after four minutes.
    enum class Result { Stuck, Clear, Dead };

    Result result = Result::Stuck;
    float seconds = 0;
    float killShare = 0, coinShare = 0, hpShare = 0;
    int peakBullets = 0;
};

/// Flies it in a game of its own, with no continue.
Debriefing flySortie(const Sortie& sortie, const Piloting& piloting);

}  // namespace driver
