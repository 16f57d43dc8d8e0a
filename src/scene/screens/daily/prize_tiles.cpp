/*
 * Turns a Prize into what the player sees: a picture, a tile colour, a caption, and from these
 * whole tiles and calendar days. Captions are handed over as functions and not as finished
 * strings, so they can be made anew when the language changes. The meaning of amount depends on
 * the kind: a quantity for goods, but an index from 0 for planes and drones.
 */
#include "scene/screens/daily/prize_tiles.h"

#include "core/game_mnger.h"
#include "daily/daily_texts.h"

namespace scene {

// Kinds without a colour of their own, such as coins and energy, fall to the plain tile.
kit::Skin prizeSkin(Prize prize) {
    switch (prize.kind) {
        case Prize::Plane:
        case Prize::Drone:
        case Prize::PremiumDays: return kit::GoldTile;
        case Prize::Gems: return kit::VioletTile;
        case Prize::Stones: return kit::GreenTile;
        default: return kit::Tile;
    }
}

// Larger sums get a richer picture: 9999 coins show loose coins and 10000 a bag, 19 gems a single
// gem and 20 a heap.
Picture prizePicture(Prize prize) {
    switch (prize.kind) {
        case Prize::Coins: return prize.amount >= 10000 ? "icons/coin_bag" : "icons/coins";
        case Prize::Gems: return prize.amount >= 20 ? "icons/gems" : "icons/gem";
        case Prize::Energy: return "icons/energy";
        case Prize::Medals: return "icons/medal";
        case Prize::Stones: return "icons/stone";
        case Prize::PlaneKeys: return "icons/key_plane";
        case Prize::DroneKeys: return "icons/key_drone";
        case Prize::PremiumDays: return "icons/premium";
        case Prize::PlaneDraws: return "icons/supply";
        case Prize::DroneDraws: return "icons/supply_drone";
        // For a craft the amount is its index from 0 while the pictures count from 1, so amount 5
        // gives planes/plane6.
        case Prize::Plane: return formatText("planes/plane{0}", prize.amount + 1);
        case Prize::Drone: return formatText("drones/drone{0}", prize.amount + 1);
        // Listed instead of a default, so that a compiler which checks enum switches can point out
        // a kind that was forgotten.
        case Prize::Nothing: break;
    }
    return "icons/gift";
}

std::string prizeCaption(Prize prize) {
    const auto& texts = *GM->LocalMng;
    switch (prize.kind) {
        // The amount serves as an index here, so it has to lie within the list of names.
        case Prize::Plane: return texts.STR_playerName[prize.amount];
        case Prize::Drone: return texts.STR_droneName[prize.amount];
        case Prize::PremiumDays: return formatText(tr("daily.days"), prize.amount);
        case Prize::PlaneDraws:
        case Prize::DroneDraws: return formatText("X{0}", prize.amount);
        default: return std::to_string(prize.amount);
    }
}

kit::Widget prizeTile(Object& parent, Prize prize, Vec2 at, Vec2 size) {
    const kit::Widget tile = kit::rewardTile(parent, "Prize", prizePicture(prize), at, size, prizeSkin(prize));
    // The prize is captured by value, because the caption is asked for after this call has
    // returned.
    followText(tile.part<Label>(), [prize] { return prizeCaption(prize); });
    return tile;
}

kit::Widget calendarDay(Object& parent, int day, Prize prize, Vec2 at, Vec2 size, kit::Skin skin) {
    const kit::Widget self = kit::panel(parent, formatText("Day{0}", day), at, size, skin);
    // Days to come keep their colours: they are there to tempt.
    self->add<Button>().greyWhenDisabled = false;
    // The face groups the day and its prize apart from the claimed mark, which is added to the
    // button itself.
    const kit::Widget face = kit::group(self.disabled(), "Face");
    followText(kit::label(face, "Day", {0, size.y / 2 - 46}, {size.x - 30, 70}, {50, kit::colors::sky}).part<Label>(),
               [day] { return formatText(tr("daily.day"), day); });
    // A day without a prize gets no tile, so its face holds the label alone. On a card of 280 by
    // 340 the tile measures 236 by 230.
    if (prize.kind != Prize::Nothing) prizeTile(face, prize, {0, -30}, {size.x - 44, size.y - 110});
    kit::claimedMark(self);
    return self;
}

kit::Widget dayHighlight(Object& parent, Vec2 size) {
    const kit::Widget self = kit::group(parent, "Today", {0, 0}, size).hide();
    // The inner mark is already switched on, so showing or hiding the outer group is enough.
    kit::claimableMark(self).show();
    // Centred on the lower edge, half of it hanging out. The width stays within the frame: 280
    // wide gives 260, and from 300 up it stops at 280.
    const kit::Widget word = kit::tag(self, "Word", {0, -size.y / 2}, {std::min(size.x - 20, 280.F), 72});
    followText(kit::pulse(word).part<Label>(), GM->LocalMng->STR_dailyMission[DailyText::Claim]);
    return self;
}

}  // namespace scene
