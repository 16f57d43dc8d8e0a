/*
 * Draws a boss as a flat picture by building the real one out of sight and copying its sprites.
 * The name is looked up in the roster, the body is built under a hidden object, and its visible
 * pieces are gathered, sorted and measured. Each then becomes a UI image, scaled and centred to
 * fit the space.
 */
#include "scene/templates/bosses/boss_picture.h"

#include <stdexcept>

#include "scene/levels/boss_roster.h"

namespace {

/// One sprite of a boss, in pixels from the boss's origin.
struct BossPiece {
    // Points into the temporary model, so a piece must not be kept beyond the call that gathered
    // it.
    const Sprite* sprite;
    Vec2 centre;
    Vec2 size;
};

void collectPieces(const Object& object, std::vector<BossPiece>& pieces) {
    // Only the object's own switch is tested, since the whole model sits under a hidden parent.
    // Parts that are hidden themselves are left out with their children.
    if (!object.activeSelf()) return;
    if (const auto* sprite = object.find<Sprite>(); sprite && sprite->picture.name().starts_with("bosses/")) {
        pieces.push_back({sprite, Vec2{object.pose().toWorld({sprite->offset, 0})} * engine::pixelsPerUnit,
                          sprite->picture.size() * object.pose().scale.x});
    }
    for (const auto& child : object.children()) collectPieces(*child, pieces);
}

}  // namespace

Object& addBossPicture(Object& parent, std::string_view name, Vec2 at, Vec2 size) {
    const auto type = std::ranges::find(bossRoster(), name, &BossType::name);
    if (type == bossRoster().end()) throw std::invalid_argument("there is no boss called " + std::string(name));

    // The boss itself sits as the model, in a group that is never shown, so it never starts.
    Object& studio = parent.scene().root().add("BossModel").hide();
    Object& model = studio.add("Mover").add("Boss");
    type->body(model);
    studio.destroy();

    std::vector<BossPiece> pieces;
    collectPieces(model, pieces);
    // A stable sort keeps parents before children where the orders are equal.
    std::ranges::stable_sort(pieces, {}, [](const BossPiece& piece) { return piece.sprite->order; });
    Vec2 low{0};
    Vec2 high{0};
    for (const BossPiece& piece : pieces) {
        low = glm::min(low, piece.centre - piece.size / 2.F);
        high = glm::max(high, piece.centre + piece.size / 2.F);
    }

    const Vec2 room = size / (high - low);
    // The tighter side decides, which keeps the proportions: 400 by 300 into 200 by 200 gives a
    // scale of 0.5.
    const float scale = std::min(room.x, room.y);
    Object& picture = parent.add("BossPicture", at, size);
    for (const BossPiece& piece : pieces) {
        Object& part = picture.add("Piece", (piece.centre - (low + high) / 2.F) * scale, piece.size * scale);
        part.add<Image>(piece.sprite->picture, piece.sprite->color);
        part.setLocalRotation(piece.sprite->object().rotation());
        if (piece.sprite->flipX) part.setLocalScale({-1, 1, 1});
    }
    return picture;
}
