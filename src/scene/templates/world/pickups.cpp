/*
 * Builds coins, supply items and heal zones. Coins and zones come as templates that build a fresh
 * object on each run, while addItem builds its item at once under the given parent. All three use
 * the same glints. Coins and items start hidden; a heal zone starts shown, with only its hint
 * hidden.
 */
#include "scene/templates/world/pickups.h"

#include <cmath>

#include "world/enemies/simple_motion.h"
#include "world/layers.h"
#include "world/pickups/drops.h"
#include "world/pickups/item_healing.h"

namespace {

// Drawn at PickUp + 2 to lie over the coin at PickUp and the item at PickUp + 1.
void addGlints(Object& self, int count, float radius) {
    self.add<Particles>(Emission{.picture = "effects/glint",
                                 .count = count,
                                 .loop = true,
                                 .life = {0.4F, 0.7F},
                                 .area = Vec2{radius},
                                 .speed = 0,
                                 .size = {0.25F, 0.4F},
                                 .growth = 0.2F,
                                 .spin = 90,
                                 .fadeIn = 0.4F},
                        order::PickUp + 2);
}

}  // namespace

Template coinTemplate(bool large) {
    return [large](Object& self) {
        self.name = "Coin";
        self.setLayer(layers::Coin);
        // The picture has its own child so that the spin squeezes it alone; the collider and the
        // glints on the parent keep their size.
        Object& face = self.add("Face");
        face.add<Sprite>(large ? "items/coin_big" : "items/coin", order::PickUp);
        face.add<Animator>(
            Animation{.name = "Spin",
                      .duration = 0.7F,
                      .pose =
                          [](Object& coin, float share) {
                              // The width goes from 1 to 0.25 at half time and back to 1, so the
                              // loop is seamless. The floor of 0.25 keeps the coin from vanishing
                              // edge-on.
                              coin.setLocalScale({0.25F + 0.75F * std::abs(std::cos(share * engine::pi)), 1, 1});
                          },
                      .loop = true});
        addGlints(self, 1, 0.2F);
        self.add<Collider>(0.3F);
        self.add<CoinDrop>();
        self.hide();
    };
}

// Items differ only in picture and layer, and the layer also gives the object its name.
Object& addItem(Object& parent, Picture art, Layer layer) {
    Object& item = parent.add(layer.name()).hide();
    item.setLayer(layer);
    item.add<Sprite>(art, order::PickUp + 1);
    addGlints(item, 4, 0.55F);
    // A beacon tells an item from the coins and the small enemies around it.
    item.add<Particles>(Emission{.picture = "effects/shock",
                                 .count = 1,
                                 .loop = true,
                                 .life = 0.7F,
                                 .speed = 0,
                                 .size = 0.9F,
                                 .growth = 2.2F,
                                 .from = Color::hex(0xB8FFE0, 1.5F),
                                 .to = Color::hex(0x5FE0FF, 0)},
                        order::PickUp);
    item.add<Collider>(0.6F);
    item.add<ItemDrop>();
    return item;
}

// The outer object carries the body and the drift. The zone below it holds the layer, the collider
// and the healing, and moves along as its child.
Template healZone(float speed) {
    return [speed](Object& self) {
        self.name = "HealZone";
        self.add<Body>();
        auto& drift = self.add<Move>();
        drift.OK_rigid = true;
        drift.Num_mSpeed = speed;

        Object& zone = self.add("Zone");
        zone.setLayer(layers::HealZone);
        zone.add<Sprite>("items/heal_zone", order::GroundEnemy - 2);
        zone.add<Collider>(1.35F);
        addGlints(zone, 6, 1.2F);
        auto& healing = zone.add<Item_Healing>();

        auto& gauge = zone.add("Gauge").add<Image>("items/heal_gauge", Color::hex(0x8dffb4));
        gauge.order = order::GroundEnemy - 1;
        gauge.fillMode = FillMode::Radial;
        // The gauge starts empty.
        gauge.setFill(0);
        healing.IMG_slider = gauge;

        Object& hint = zone.add("Hint", {0, 2.05F}, {560, 130}).hide();
        auto& text = hint.add<Label>("", 54.F);
        text.outline = 5;
        text.order = order::HpBar;
        // The hint starts hidden with an empty label. Item_Healing receives both, the object to
        // show and the text to fill.
        healing.OBJ_canvas = hint;
        healing.TXT_stay = text;
    };
}
