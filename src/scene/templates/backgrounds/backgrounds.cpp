/*
 * Builds the scenery under each stage: three ground tiles, lamps, clouds and haze, all described
 * by one row of a table. Each background is built hidden and handed to the game manager, with its
 * moving parts listed in its BgManager. Day and night are two child objects: stray clouds hang
 * under the first, while the second carries a switch that lights lamps sitting on the tiles. The
 * same table gives other screens the picture of a tile.
 */
#include "scene/templates/backgrounds/backgrounds.h"

#include "core/game_mnger.h"
#include "scene/features.h"
#include "world/scenery/bg_manager.h"
#include "world/scenery/image_scroll.h"

namespace {

// Lamps are drawn over the ground, and clouds over both.
constexpr int groundOrder = -40;
constexpr int lampOrder = -30;
constexpr int cloudOrder = -20;
constexpr float groundPixelsPerUnit = 64;
constexpr Vec2 tilePixels{1408, 1280};

// The values index the list of lamp art in addLamps, so the two must keep the same order.
enum class Lamps { Village, Glow, Streets };
enum class Sky { Clouds, Haze, Vacuum };

// The two tints become the fog's colours by day and by night. The cloud colour also tints the
// streaks of haze.
struct Place {
    const char* name;
    std::uint32_t dayTint, nightTint;
    Lamps lamps;
    std::uint32_t lampColor;
    Sky sky;
    std::uint32_t cloudColor;
};

// A row's position is the background's number, both in OBJ_Background and for backgroundTile, so a
// row inserted in the middle renumbers those after it.
constexpr Place campaignPlaces[] = {
    {"islands", 0xEEF2F6, 0x6C80BC, Lamps::Village, 0xFFC060, Sky::Clouds, 0xFFFFFF},
    {"desert", 0xE0D8D8, 0x7468FF, Lamps::Village, 0xFFB050, Sky::Haze, 0xF0D8A8},
    {"forest", 0xDCE0E8, 0x6C7CC8, Lamps::Village, 0xFFC060, Sky::Clouds, 0xFFFFFF},
    {"snow", 0xC8CCD4, 0x48548C, Lamps::Village, 0xFFB860, Sky::Haze, 0xFFFFFF},
    {"city", 0xF4F4F8, 0x6870A8, Lamps::Streets, 0xFFB858, Sky::Clouds, 0xE0E4F0},
    {"canyon", 0xC8CCD8, 0x687CD4, Lamps::Village, 0xFFB050, Sky::Clouds, 0xFFE8D0},
    {"harbour", 0xECECF0, 0x5C68A0, Lamps::Streets, 0xFFD890, Sky::Clouds, 0xFFFFFF},
    {"volcano", 0xFFFFFF, 0x9078A0, Lamps::Glow, 0xE06818, Sky::Haze, 0x786C70},
    {"ruins", 0xE8ECF0, 0x7890D4, Lamps::Glow, 0x38B890, Sky::Haze, 0xC8E8D8},
    {"storm", 0xFFFFFF, 0x8490BC, Lamps::Village, 0xC0E0FF, Sky::Haze, 0x8C9CB0},
    {"factory", 0xECECEC, 0x706C9C, Lamps::Streets, 0xFF9838, Sky::Haze, 0xA8A098},
    {"glacier", 0xD4D8E0, 0x486C94, Lamps::Village, 0xFFD080, Sky::Clouds, 0xE8F8FF},
    {"fortress", 0xF0E8E8, 0x606CA4, Lamps::Glow, 0x3090C0, Sky::Clouds, 0xFFE8E8},
    {"orbit", 0xF0F0F0, 0x8888C0, Lamps::Glow, 0x285898, Sky::Vacuum, 0x5060C0},
    {"moon", 0xE4E4E8, 0x6874B0, Lamps::Village, 0x90D8FF, Sky::Vacuum, 0x808490},
};
constexpr Place raidPlace{"raid", 0xFFFFFF, 0xA098C8, Lamps::Glow, 0x2898A8, Sky::Haze, 0x8868D0};

/// Every place keeps its landmarks at these pixels of its three tiles, so one table lights them all.
constexpr Vec2 landmarks[BgManager::tileCount][2] = {
    {{300, 380}, {1110, 900}}, {{1100, 340}, {310, 920}}, {{290, 700}, {1120, 560}}};
// Pixels of the lit blocks on a street tile. All three tiles use the same eight.
constexpr Vec2 litBlocks[] = {{424, 158}, {1264, 158}, {144, 478},  {984, 478},
                              {424, 798}, {1264, 798}, {144, 1118}, {984, 1118}};

/// The lamps ride on the ground tiles, so the night rig switches them from afar.
class LampSwitch final : public Component {
public:
    Refs<Sprite> lamps;

private:
    void onEnable() override { turn(true); }
    void onDisable() override { turn(false); }
    void turn(bool on) const {
        for (Sprite* lamp : lamps) {
            if (lamp) lamp->setEnabled(on);
        }
    }
};

// Art is numbered from one and tiles from zero: tile 0 of "islands" is "backgrounds/islands_1".
Picture tileOf(const Place& place, int tile) { return formatText("backgrounds/{}_{}", place.name, tile + 1); }

void addLamps(Object& tile, int index, const Place& place, LampSwitch& night) {
    static constexpr const char* art[] = {"backgrounds/lights_village", "backgrounds/lights_glow",
                                          "backgrounds/lights_street"};
    using Spots = std::span<const Vec2>;
    // Streets get eight lamps on every tile, and the other kinds two, at the landmarks of that
    // tile.
    for (const Vec2 pixel : place.lamps == Lamps::Streets ? Spots(litBlocks) : Spots(landmarks[index])) {
        auto& lamp = tile.add<Sprite>(art[static_cast<int>(place.lamps)], lampOrder);
        lamp.size = lamp.picture.size() / groundPixelsPerUnit;
        // Pixels run from the top left corner with y down, and offsets from the tile's middle with
        // y up. Pixel (300, 380) is (-404, -260) from the middle (704, 640), which gives an offset
        // of about (-6.3, 4.1) units.
        lamp.offset = (pixel - tilePixels / 2.F) * Vec2{1, -1} / groundPixelsPerUnit;
        lamp.blend = Blend::Additive;
        lamp.color = Color::hex(place.lampColor, 0.8F);
        // Dark to match the night rig, which is built hidden. Showing the rig turns the lamps on.
        lamp.setEnabled(false);
        night.lamps.push_back(lamp);
    }
}

Object& addCloud(Object& parent, int index, const Place& place, Vec3 at, float width, float alpha) {
    Object& cloud = parent.add("Cloud", at);
    auto& sprite = cloud.add<Sprite>(formatText("backgrounds/cloud_{}", index % 3 + 1), cloudOrder);
    sprite.size = {width, 0};
    // With no air the clouds keep a third of their strength: 0.62 becomes about 0.21.
    sprite.color = Color::hex(place.cloudColor, place.sky == Sky::Vacuum ? alpha / 3 : alpha);
    sprite.lit = true;
    return cloud;
}

/// The bank that the plane dives through at the start. It is all past before the ground has slowed down.
Object& addCloudLayer(Object& background, const Place& place) {
    Object& layer = background.add("CloudLayer").hide();
    for (int i = 0; i < 10; ++i) {
        const float side = i % 2 == 0 ? -1 : 1;
        // The remainders scatter the clouds without random numbers, so the bank is the same each
        // time. Sides alternate, x lies 2.5 to 5.5 from the middle and depth runs from 2 to 8.
        // Cloud 1, for example, sits at (5.5, 11.2, 7).
        addCloud(layer, i, place, {side * (2.5F + i * 7 % 4), 6 + 5.2F * i, 2 + i * 5 % 7}, 11, 0.62F);
    }
    return layer;
}

/// Thin clouds between the plane and the ground, which give the cruise its depth.
void addStrayClouds(Object& rig, const Place& place) {
    if (place.sky == Sky::Vacuum) return;
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -4.5F : 5;
        addCloud(rig, i, place, {x, 0, 8}, 8.5F, 0.2F)
            .add<Animator>(Animation{"Drift", 19.F + 6 * i,
                                     [=](Object& cloud, float t) {
                                         // Each cloud sinks from 22 to -14 and then jumps back to
                                         // the top. The second is half a cycle ahead, so it starts
                                         // at height 4 while the first starts at 22, and their
                                         // different durations, 19 and 25, keep them from moving
                                         // in step.
                                         cloud.setLocalPosition({x, mix(22.F, -14.F, std::fmod(t + 0.5F * i, 1.F)), 8});
                                     },
                                     true});
    }
}

/// Streaks of sand, snow or smoke down both edges of the screen.
void addHaze(Object& background, const Place& place) {
    for (const float side : {-1.F, 1.F}) {
        Object& haze = background.add("Haze", {side * 6.2F, 3.5F, 6});
        auto& sprite = haze.add<Sprite>("backgrounds/haze", cloudOrder);
        sprite.size = {2.8F, 28};
        sprite.flipX = side > 0;
        sprite.color = Color::hex(place.cloudColor, 0.4F);
        sprite.lit = true;
        // The left edge scrolls at 0.13 and the right at 0.19, so the two do not look like mirror
        // images.
        haze.add<ImageScroll>().ScrollSpeed = 0.16F + 0.03F * side;
    }
}

Object& addBackground(Object& group, const Place& place) {
    Object& background = group.add(place.name).hide();
    auto& manager = background.add<BgManager>();
    // The fog begins behind the play plane and is full on the ground, so night dims nothing that can hurt.
    manager.NUM_FogStart = engine::Camera::planeDistance + 1;
    manager.NUM_FogEnd = engine::Camera::planeDistance + BgManager::groundZ;
    manager.NUM_FogColor = Color::hex(place.dayTint);
    manager.NUM_FogNightColor = Color::hex(place.nightTint);
    manager.OBJ_DayLight = background.add("Day");
    manager.OBJ_NightLight = background.add("Night").hide();
    auto& night = manager.OBJ_NightLight->add<LampSwitch>();

    // A tile is 1280 / 64 = 20 units high, so these heights stack the three without a gap: the
    // second tile from -15 to 5, the first from 5 to 25 and the third from 25 to 45.
    constexpr float startHeights[] = {15, -5, 35};
    for (int i = 0; i < BgManager::tileCount; ++i) {
        Object& tile = background.add("Tile", {0, startHeights[i], BgManager::groundZ});
        auto& ground = tile.add<Sprite>(tileOf(place, i), groundOrder);
        ground.size = tilePixels / groundPixelsPerUnit + Vec2{0, 0.02F};  // an overlap, so that no hairline opens
        ground.lit = true;
        addLamps(tile, i, place, night);
        manager.pooledObjects.push_back(tile);
    }
    // The cloud bank goes in after the tiles, so it is the entry at index BgManager::tileCount.
    // Adding it earlier would shift the tiles.
    manager.pooledObjects.push_back(addCloudLayer(background, place));
    // Hung under the day object, these clouds disappear whenever it is hidden.
    addStrayClouds(*manager.OBJ_DayLight, place);
    if (place.sky == Sky::Haze) addHaze(background, place);
    return background;
}

}  // namespace

void scene::buildBackgrounds(GameMnger& gm) {
    Object& group = gm.object().scene().root().add("Backgrounds");
    for (const Place& place : campaignPlaces) gm.OBJ_Background.push_back(addBackground(group, place));
    gm.OBJ_BackgroundRaid.push_back(addBackground(group, raidPlace));
}

// No range is checked here: the background must be a row of campaignPlaces, 0 to 14, and the tile
// 0 to 2.
Picture backgroundTile(int background, int tile) { return tileOf(campaignPlaces[background], tile); }
