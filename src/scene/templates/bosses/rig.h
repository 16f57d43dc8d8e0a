#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "bosses/stage/stage_boss.h"
#include "scene/templates/bosses/battery.h"

namespace bosses {

/// The left and the right of two mirrored things.
using Pair = std::pair<Ref<Object>, Ref<Object>>;

/// Switches both off.
Pair stowed(const Pair& pair);

struct Hull {
    /// The pictures are "bosses/<art>_hull", "_core" and "_hatch".
    std::string art;
    /// Before difficulty and stage scale them. A plane of the stage's level takes off about 60 a second.
    float hitPoints = 0;
    int coins = 30;
    /// Where the centre of the hull's picture lies.
    float pictureY = 0;
    Vec2 hitBox{0};
    /// Half the width and height over which the wreck explodes.
    Vec2 reach{300, 180};
};

/// A part that is an enemy of its own: armour, or a weapon pod.
struct Part {
    std::string art;
    Vec2 at{0};
    Vec2 hitBox{0};
    float hitPoints = 0;
    /// From the part's centre.
    Mount mount;
    Pattern fire;
};

/// Puts a boss together. Places and sizes are in the pixels of its drawings, whose origin is the boss's own and whose y
/// runs down. Of a pair, give the distance from the centre line; side pictures are drawn for the left.
class Rig {
public:
    Rig(Boss& boss, const Hull& hull);

    /// An empty child: an anchor, or a group to switch as one.
    Object& node(Vec2 at = {0, 0}) const;
    /// Moves objects into a new group.
    Object& group(std::initializer_list<Ref<Object>> members) const;
    Object& groupOf(const Pair& both) const { return group({both.first, both.second}); }

    Object& picture(const std::string& art, Vec2 at, int drawOrder = depth::Gun, float size = 1) const;
    Object& idleGun(const Mount& mount) const;
    Object& idleGuns(const Mount& mount) const;
    /// Wheels, rotors and saws. `speed` is in degrees a second.
    Pair spinners(const std::string& art, Vec2 at, float speed, int drawOrder, float size = 1) const;
    /// One flame on the centre line, or else a pair.
    void exhausts(Vec2 at, float size = 1) const;
    /// The closed hatch, the core that it bares, and the fires of the enraged boss.
    void core(StageBoss& boss, float y, Vec2 hatchAt) const;
    Object& burningCore(float y) const;
    /// Smoke and flames, switched off.
    Object& fire(Vec2 at) const;

    Object& gun(const Mount& mount, const Pattern& pattern) const;
    Pair guns(const Mount& mount, const Pattern& pattern) const;
    Object& laser(const Mount& mount, const Beam& beam) const;
    Pair lasers(const Mount& mount, const Beam& beam) const;

    /// These give the carrier: the object that goes when the part dies.
    Object& part(const Part& part) const;
    Pair pair(const Part& part) const;

private:
    Object& sidePart(const Part& part, Side side) const;
    Object& sidePicture(const std::string& art, Vec2 at, Side side, int drawOrder, float size = 1) const;

    Object& body_;
    std::string art_;
};

}  // namespace bosses
