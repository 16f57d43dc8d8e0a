/*
 * Turns short descriptions in drawing pixels into the objects of a boss. The constructor makes the
 * boss itself the hull's enemy, and the other methods then hang nodes, pictures, guns and parts on
 * it. Mirrored things pass through onSide and face, or hand their side on to addGun and addLaser.
 * The methods are const because Rig holds just a reference to the boss, though they do change that
 * boss; a Rig must not outlive it.
 */
#include "scene/templates/bosses/rig.h"

#include "scene/templates/bosses/bars.h"
#include "scene/templates/bosses/dressing.h"
#include "scene/templates/effects/explosions.h"
#include "scene/templates/enemies/parts.h"

namespace bosses {
namespace {

// Hull and parts share this height, so armour lies on the same level as the hull it covers.
constexpr float bossAltitude = 1.5F;
constexpr Color shadedSide = Color::hex(0xdcd4dc);
constexpr Color faintHitGlow = Color::hex(0x281c16);

// Expects x as a distance from the centre line: {386, 189} becomes {-386, 189} on the left and
// stays as it is on the right.
Vec2 onSide(Vec2 at, Side side) { return {side == Side::Left ? -at.x : at.x, at.y}; }

/// The light comes from the left.
void face(Sprite& sprite, Side side) {
    if (side == Side::Left) return;
    sprite.flipX = true;
    sprite.color = shadedSide;
}

}  // namespace

Pair stowed(const Pair& pair) { return {pair.first->hide(), pair.second->hide()}; }

// The hull's art name is copied because later calls build picture names from it, after the Hull
// given here may be gone.
Rig::Rig(Boss& boss, const Hull& hull) : body_(boss.object()), art_(hull.art) {
    body_.name = art_;
    Enemy& enemy = parts::body(body_, {.art = "bosses/" + art_ + "_hull",
                                       .hp = hull.hitPoints,
                                       .size = hull.hitBox / engine::pixelsPerUnit,
                                       .explosion = 3,
                                       .coins = hull.coins,
                                       .order = depth::Hull,
                                       .altitude = bossAltitude});
    enemy.OK_boss = enemy.OK_areaFree = true;
    enemy.NUM_destroyTime = Boss::wreckLifetime;
    // Shifts the picture inside the object, so positions of parts and guns still count from the
    // boss's origin.
    enemy.RD->offset = place({0, hull.pictureY});
    enemy.hitGlow = faintHitGlow;
    // parts::body has already given the enemy a bar. That one is destroyed before the pointer is
    // replaced, as nothing here could reach it afterwards.
    enemy.hpSlider->object().destroy();
    enemy.hpSlider = addScreenBar(body_);

    boss.OBJ_DestroyEffect = [](Object& self) { addExplosion(self, 1.9F); };
    const Vec2 reach = hull.reach;
    // For a reach of {260, 200} the blasts lie at {-260, 0}, {260, -100}, about {-87, -200} and
    // {87, 200}.
    boss.DestroyEffPos = {node({-reach.x, 0}), node({reach.x, -reach.y / 2}), node({-reach.x / 3, -reach.y}),
                          node({reach.x / 3, reach.y})};
    // Takes the blast points by index and leaves out the third, so reordering the list above also
    // moves these.
    body_.add<BurnsOut>(Refs<Object>{boss.DestroyEffPos[0], boss.DestroyEffPos[1], boss.DestroyEffPos[3]});
}

Object& Rig::node(Vec2 at) const { return body_.add("Node", place(at)); }

// The holder sits at the boss's origin, and hiding it switches off all its members whatever their
// own state.
Object& Rig::group(std::initializer_list<Ref<Object>> members) const {
    Object& holder = node();
    for (const auto& member : members) member->setParent(holder);
    return holder;
}

Object& Rig::picture(const std::string& art, Vec2 at, int drawOrder, float size) const {
    Object& shown = body_.add(art, place(at));
    shown.add<Sprite>("bosses/" + art, drawOrder);
    shown.setLocalScale(size);
    return shown;
}

Object& Rig::sidePicture(const std::string& art, Vec2 at, Side side, int drawOrder, float size) const {
    Object& shown = picture(art, onSide(at, side), drawOrder, size);
    face(shown.get<Sprite>(), side);
    return shown;
}

Object& Rig::idleGun(const Mount& mount) const {
    Object& gun = node(mount.at);
    Object& shown = picture("gun_" + mount.art, mount.at, depth::Gun, mount.size);
    // Attached before the gun is turned by 180 degrees, so that the picture turns with it.
    shown.setParent(gun);
    shown.add<Deploy>();
    gun.setLocalRotation(euler(0, 0, 180));
    return gun;
}

Object& Rig::idleGuns(const Mount& mount) const {
    // idleGun does not mirror, so the left one needs a mount of its own with x negated.
    return group({idleGun({mount.art, onSide(mount.at, Side::Left), mount.size}), idleGun(mount)});
}

Pair Rig::spinners(const std::string& art, Vec2 at, float speed, int drawOrder, float size) const {
    Pair both{sidePicture(art, at, Side::Left, drawOrder, size), sidePicture(art, at, Side::Right, drawOrder, size)};
    // parts::spin is given the time of one turn, not a speed: 40 degrees a second becomes 9,
    // negated for the right. A speed of zero has no such time.
    parts::spin(*both.first, 360 / speed);
    parts::spin(*both.second, -360 / speed);
    return both;
}

void Rig::exhausts(Vec2 at, float size) const {
    constexpr float flameSize = 2.6F;
    parts::exhaust(body_, place(at), flameSize * size, depth::Under);
    // On the centre line the mirrored flame would fall on the first one, so it is left out.
    if (at.x != 0) parts::exhaust(body_, place(onSide(at, Side::Left)), flameSize * size, depth::Under);
}

void Rig::core(StageBoss& boss, float y, Vec2 hatchAt) const {
    Object& left = sidePicture(art_ + "_hatch", hatchAt, Side::Left, depth::Hatch);
    Object& right = sidePicture(art_ + "_hatch", hatchAt, Side::Right, depth::Hatch);
    boss.core = burningCore(y).hide();
    // The component sits on the hidden core, and both hatch halves must exist before it is added.
    boss.core->add<OpensHatch>(left, right);
    // fire() returns its object switched off, so each is shown again and the group alone decides.
    // With y = -156 they stand at {-130, -226} and {150, -126}.
    boss.fires = group({fire({-130, y - 70}).show(), fire({150, y + 30}).show()}).hide();
}

Object& Rig::burningCore(float y) const {
    Object& reactor = picture(art_ + "_core", {0, y}, depth::Core);
    reactor.add<Particles>(Emission{.picture = "bosses/glow",
                                    .count = 2,
                                    .loop = true,
                                    .life = 1.1F,
                                    .speed = 0,
                                    .size = 1.2F,
                                    .growth = 2.2F,
                                    .from = Color::white.withAlpha(0.55F),
                                    .fadeIn = 0.3F},
                           depth::Core);
    return reactor;
}

Object& Rig::fire(Vec2 at) const {
    Object& source = node(at).hide();
    addFire(source, 0.8F);
    return source;
}

// The mount goes on unmirrored, since addGun gets the side as well; negating x here would mirror
// it twice.
Object& Rig::gun(const Mount& mount, const Pattern& pattern) const {
    return addGun(body_, mount, pattern, Side::Left, depth::Gun);
}

Pair Rig::guns(const Mount& mount, const Pattern& pattern) const {
    return {gun(mount, pattern), addGun(body_, mount, pattern, Side::Right, depth::Gun)};
}

Object& Rig::laser(const Mount& mount, const Beam& beam) const { return addLaser(body_, mount, beam, Side::Left); }

Pair Rig::lasers(const Mount& mount, const Beam& beam) const {
    return {laser(mount, beam), addLaser(body_, mount, beam, Side::Right)};
}

Object& Rig::part(const Part& part) const { return sidePart(part, Side::Left); }

// Two independent enemies, each with the part's full hit points; losing one leaves the other in
// place.
Pair Rig::pair(const Part& part) const { return {sidePart(part, Side::Left), sidePart(part, Side::Right)}; }

// The carrier holds the place and the piece below it is the enemy. The gun hangs on the piece, so
// its mount counts from the part's centre and it goes when the piece does.
Object& Rig::sidePart(const Part& part, Side side) const {
    Object& carrier = body_.add("Carrier", place(onSide(part.at, side)));
    Object& piece = carrier.add(part.art);
    Enemy& enemy = parts::body(piece, {.art = "bosses/" + part.art,
                                       .hp = part.hitPoints,
                                       .size = part.hitBox / engine::pixelsPerUnit,
                                       .explosion = 2,
                                       .coins = 0,
                                       .order = depth::Part,
                                       .altitude = bossAltitude});
    enemy.OK_weapon = true;
    Sprite& sprite = *enemy.RD;
    face(sprite, side);
    enemy.hitGlow = faintHitGlow;
    piece.add<BreakAway>(body_, sprite);
    piece.add<Deploy>();
    addGun(piece, part.mount, part.fire, side, depth::PartGun);
    return carrier;
}

}  // namespace bosses
