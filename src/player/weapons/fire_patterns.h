#pragma once

#include <vector>

/// One shot of a volley: its fire point, how far it is shifted sideways, and a range of headings that replaces the
/// point's own.
struct Shot {
    Shot(int firePoint, float sideways = 0) : point(firePoint), shift(sideways) {}
    Shot(int firePoint, float least, float most) : point(firePoint), leastHeading(least), mostHeading(most) {}

    int point;
    float shift = 0;
    float leastHeading = 0;
    float mostHeading = 0;
};

struct Volley {
    std::vector<Shot> shots;
    /// The wait that follows, in fire intervals.
    float wait = 1;
    /// The amplitude of the haptic pulse, or 0 for none.
    int pulse = 0;
};

/// Volleys that repeat until they are stopped.
struct FirePattern {
    std::vector<Volley> volleys;
    bool extraFrame = true;
    /// How far the gun mount recoils, and the seconds that takes.
    float bobDepth = 0;
    float bobTime = 0;
};

const FirePattern& mainFireOf(int plane);
const FirePattern& powerFireOf(int plane);

/// How a drone's missile is turned as it is launched.
enum class Launch { Unchanged, PointRotation, ScreenAxis, Flattened, Aimed };

struct Salvo {
    std::vector<int> points;
    /// Seconds until the next salvo; 0 stands for the drone's interval, which abilities shorten.
    float wait = 0;
};

struct MissilePattern {
    float interval;
    Launch launch;
    /// The missiles home, so each salvo needs a fresh list of targets.
    bool homing;
    std::vector<Salvo> salvos;
};

/// None for a drone that does not exist.
const MissilePattern* missilesOf(int drone);
