/*
 * Draws small scenes into a bitmap and reads single pixels back to check placement, order,
 * blending, fills and clips. A test builds sprites or images in app_, calls shoot() to step the
 * app and store the picture, and then reads it through onCanvas() or inWorld(). Those two see the
 * last shot, so any change to the scene needs another shoot() before it shows. The particle test
 * stands apart and asks for particle states directly.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/render/frame_stats.h"
#include "engine/render/particle_motion.h"

namespace {

constexpr std::uint32_t blackPixel = 0x000000, redPixel = 0xff0000, greenPixel = 0x00ff00, bluePixel = 0x0000ff,
                        whitePixel = 0xffffff;

class Drawing : public testing::Test {
protected:
    Sprite& square(Vec3 at, std::uint32_t rgb, int order = 0) {
        auto& sprite = app_.scene().root().add("Square", at).add<Sprite>(Picture{}, order);
        sprite.size = {2, 2};
        sprite.color = Color::hex(rgb);
        return sprite;
    }

    static Image& block(Object& parent, Vec2 at, Vec2 size, std::uint32_t rgb) {
        return parent.add("Block", at, size).add<Image>(Picture{}, Color::hex(rgb));
    }

    Object& canvas() { return app_.scene().canvas(); }

    void shoot() {
        app_.step();
        shot_ = engine::takeScreenshot(app_, {360, 640});
    }

    // Canvas points count from the centre with y upward, and one pixel of the shot covers 4 units.
    // So {180, -40} is read at 180 + 45 = 225 and 320 + 10 = 330. A point must stay below x = 720
    // and above y = -1280 to hit the shot. The mask drops alpha, so colours compare as plain rgb.
    std::uint32_t onCanvas(Vec2 point) const {
        return shot_.at(180 + static_cast<int>(point.x / 4), 320 - static_cast<int>(point.y / 4)) & 0xffffff;
    }

    // The camera gives screen positions from a corner, so half the canvas is taken off to count
    // from the centre.
    std::uint32_t inWorld(Vec3 point) const {
        return onCanvas(Vec2(mainCamera().worldToScreen(point)) - engine::canvasSize / 2.F);
    }

    engine::App app_;
    engine::Bitmap shot_;
};

TEST_F(Drawing, TheWorldIsDrawnWhereTheCameraSeesItByOrderThenDepth) {
    square({-3, 8, -1}, redPixel);
    // Blue is added later but lies further back than red at the same order, so red must win.
    square({-3, 8, 0}, bluePixel);
    // Green lies behind blue, but its higher order puts it in front: order is compared before
    // depth.
    square({3, -4, 1}, greenPixel, 1);
    square({3, -4, 0}, bluePixel);
    square({6, 20, 15}, whitePixel);
    square({0, 0, 0}, whitePixel).object().hide();
    square({0, -3, -25}, whitePixel);
    shoot();
    // The sampled depth lies halfway between the two squares, so the point falls on both of them
    // in perspective.
    EXPECT_EQ(inWorld({-3, 8, -0.5F}), redPixel);
    EXPECT_EQ(inWorld({3, -4, 0.5F}), greenPixel);
    // The square is 2 wide around x = 6 and ends at 7, so 6.9 is just inside and 7.1 just outside.
    EXPECT_EQ(inWorld({6.9F, 20.9F, 15}), whitePixel);
    EXPECT_EQ(inWorld({7.1F, 20, 15}), blackPixel);
    EXPECT_EQ(inWorld({0, 0, 0}), blackPixel) << "hidden, or behind the camera";
}

TEST_F(Drawing, LightAddsUpAndShadowsLieUnderTheCraft) {
    square({0, 0, 0}, redPixel);
    square({0, 0, 0}, bluePixel).blend = Blend::Additive;
    square({0, 5, 0}, whitePixel, -1).size = {8, 4};
    square({2, 5, 0}, greenPixel);
    // The shadow is the craft moved 3 to the right, so it covers x from 0 to 2. It crosses the
    // white base and the left half of the green square, which spans 1 to 3.
    square({-2, 5, 0}, redPixel, 5).shadow = {3, 0};
    shoot();
    EXPECT_EQ(inWorld({0, 0, 0}), 0xff00ffU);
    // White under the shadow falls from 255 to about 178, some 30 percent darker.
    EXPECT_NEAR(inWorld({0.5F, 5, 0}) & 0xff, 178, 2);
    // Shadow and green overlap here, and green stays pure: a shadow is drawn below other craft
    // even when its own sprite has order 5.
    EXPECT_EQ(inWorld({1.5F, 5, 0}), greenPixel);
}

TEST_F(Drawing, APictureFlashesWhiteAndTurnsGreyWithoutADarkFringe) {
    block(canvas(), {0, 1000}, {1440, 400}, whitePixel);
    // A white flash on a white ground must vanish completely; soft edges blended with dark picture
    // colours would show as a ring.
    canvas().add("Flash", {0, 1000, 0}).add<Sprite>("icons/gem").silhouette = true;
    canvas().add("Flash", {0, 0, 0}).add<Sprite>("icons/gem").silhouette = true;
    Object& disabled = canvas().add("Disabled", {0, -600, 0});
    // Grey is set on the parent, and the icon is its child, so the setting has to pass down.
    disabled.appearance.grey = true;
    disabled.add("Icon").add<Image>("icons/gem");
    shoot();
    EXPECT_EQ(onCanvas({0, 0}), whitePixel);
    // Steps of 4 units visit each pixel across the gem once.
    for (int x = -160; x < 160; x += 4) EXPECT_GE(onCanvas({x, 1000}) & 0xff, 0xfeU) << x;
    // Black would also have equal channels, so the check for grey needs this one first.
    EXPECT_NE(onCanvas({0, -600}), blackPixel);
    EXPECT_EQ(onCanvas({0, -600}) >> 16, onCanvas({0, -600}) & 0xff);
}

TEST_F(Drawing, FillsGrowRightwardUpwardAndClockwise) {
    // At a fill of 0.3 a 400-wide block is red for 120 units, from -200 to -80, so -100 is filled
    // and -60 empty; upward works the same from the bottom. The radial fill turns 108 degrees
    // clockwise from the top, ending 18 degrees below the right-hand side. {180, -40} lies about
    // 12.5 degrees below it and is filled, {180, -80} about 24 and is empty.
    const struct {
        FillMode mode;
        Vec2 centre, filled, empty;
    } cases[] = {{FillMode::Rightward, {0, 600}, {-100, 0}, {-60, 0}},
                 {FillMode::Upward, {0, 0}, {0, -100}, {0, -60}},
                 {FillMode::Radial, {0, -600}, {180, -40}, {180, -80}}};
    for (const auto& test : cases) {
        Image& image = block(canvas(), test.centre, {400, 400}, redPixel);
        image.fillMode = test.mode;
        image.setFill(0.3F);
    }
    shoot();
    for (const auto& test : cases) {
        EXPECT_EQ(onCanvas(test.centre + test.filled), redPixel) << test.centre.y;
        EXPECT_EQ(onCanvas(test.centre + test.empty), blackPixel) << test.centre.y;
    }
}

TEST_F(Drawing, ClipsNestAndEndWithTheirObject) {
    Object& outer = canvas().add("Outer", {0, 0}, {400, 400});
    outer.add<engine::Clip>();
    // The outer clip covers x from -200 to 200 and the inner one 0 to 400, with y from -50 to 50.
    // What remains of the huge red block is x from 0 to 200. Each black point below lies inside
    // one clip but not the other.
    Object& inner = outer.add("Inner", {200, 0}, {400, 100});
    inner.add<engine::Clip>();
    block(inner, {0, 0}, {2000, 2000}, redPixel);
    block(canvas(), {0, 800}, {100, 100}, greenPixel).object().setLocalPosition({0, 800, -1});
    block(canvas(), {0, 800}, {100, 100}, bluePixel);
    block(canvas(), {0, -800}, {100, 100}, greenPixel);
    block(app_.overlay().canvas(), {0, -800}, {100, 100}, bluePixel);
    shoot();
    EXPECT_EQ(onCanvas({100, 0}), redPixel);
    for (const Vec2& outside : {Vec2{300, 0}, Vec2{-100, 0}, Vec2{100, 100}}) EXPECT_EQ(onCanvas(outside), blackPixel);
    EXPECT_EQ(onCanvas({0, 800}), greenPixel) << "a smaller z is in front";
    EXPECT_EQ(onCanvas({0, -800}), bluePixel) << "the overlay is in front";
}

TEST_F(Drawing, OnlyAnOpaqueCoverOverTheWholeScreenSparesWhatLiesUnderIt) {
    square({0, 0, 0}, redPixel).size = {20, 30};
    Object& window = canvas().add("Window", {0, 0}, {400, 400});
    Image& cover = block(window, {0, 0}, engine::canvasSize, bluePixel);
    shoot();
    // One quad means that the world square was not drawn at all. The later shots each break one
    // condition for this and put the previous one right again.
    EXPECT_EQ(engine::frameStats().quads, 1);

    cover.color.a = 0.5F;
    shoot();
    EXPECT_GT(onCanvas({0, 0}) & redPixel, 0U) << "see-through";
    cover.color.a = 1;
    // Moving the cover 8 units left opens a strip from x = 712 to 720, and 718 falls in the last
    // column of the shot.
    cover.object().setLocalPosition({-8, 0, 0});
    shoot();
    EXPECT_EQ(onCanvas({718, 0}), redPixel) << "not quite in place";
    cover.object().setLocalPosition({0, 0, 0});
    // The clip cuts the full-screen cover down to its 400-wide window, so the square must be drawn
    // again around it.
    window.add<engine::Clip>();
    shoot();
    EXPECT_EQ(onCanvas({300, 0}), redPixel) << "clipped";
}

TEST_F(Drawing, ALabelIsRedrawnWhenItsTextChanges) {
    // At this size the stem of the letter covers the centre, so one pixel shows the text's colour.
    auto& label = canvas().add("Label", {0, 0}, {0, 0}).add<Label>("I", 600);
    shoot();
    EXPECT_EQ(onCanvas({0, 0}), whitePixel);
    label.setText("<color=red>I</color>");
    shoot();
    EXPECT_EQ(onCanvas({0, 0}), redPixel);
}

TEST(ParticleMotion, ABurstDiesOutAndAStreamKeepsItsCount) {
    Emission emission{.count = 20, .life = {0.3F, 0.6F}};
    // Each particle is worked out from its index and the age, with no simulation in between, so
    // age 90 can be asked straight after 0.1.
    const auto aliveAt = [&](float age) {
        int alive = 0;
        for (int index = 0; index < emission.count; ++index) alive += particleAt(emission, 7, index, age) ? 1 : 0;
        return alive;
    };
    EXPECT_EQ(aliveAt(0.1F), 20);
    EXPECT_EQ(aliveAt(0.7F), 0);
    emission.loop = true;
    // A stream releases its particles over time, so it starts thin; once under way it replaces
    // each one that dies.
    EXPECT_LT(aliveAt(0.1F), 10);
    EXPECT_EQ(aliveAt(90), 20);
}

}  // namespace
