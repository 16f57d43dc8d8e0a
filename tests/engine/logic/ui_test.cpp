/*
 * Plays fingers on the canvas and checks which control reacts. Presses and moves go into the
 * application's input, and the helpers step the application around them so that the controls
 * respond. Points in the tests have their origin in the middle of the canvas, and onScreen turns
 * them into input positions.
 */
#include "engine/logic/engine_fixture.h"

namespace {

using engine::Input;
using testing::ElementsAre;
using testing::IsEmpty;

class Pressing : public EngineTest {
protected:
    static Vec2 onScreen(Vec2 canvasPoint) { return canvasPoint + engine::canvasSize / 2.F; }

    Button& button(Object& parent, const std::string& name, Vec2 at = {0, 0}) {
        auto& added = parent.add(name, at, {200, 200}).add<Button>();
        added.onClick([this, name] { log.push_back(name); });
        step();
        return added;
    }
    // With no steps the loop in drag is skipped, and with it the division by steps.
    void tap(Vec2 at) { drag(at, at, 0); }
    void drag(Vec2 from, Vec2 to, int steps) {
        application.input.press(Input::mouse, onScreen(from));
        for (int i = 1; i <= steps; ++i) {
            step();
            application.input.move(Input::mouse,
                                   onScreen(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps))));
        }
        application.input.release(Input::mouse);
        step(2);
    }
};

TEST_F(Pressing, TheTopmostTargetTakesThePress) {
    auto& under = button(canvas(), "under");
    auto& over = button(canvas(), "over");
    // Buttons must work in a pause too.
    setTimeScale(0);
    tap({0, 0});
    // Moves it nearer the viewer, so it now wins over its later sibling.
    under.object().setLocalPosition({0, 0, -5});
    tap({0, 0});
    EXPECT_THAT(takeLog(), ElementsAre("over", "under"));

    under.setInteractable(false);
    // The disabled button in front still takes the press, so the one behind stays silent.
    tap({0, 0});
    under.object().hide();
    // Released 300 away, past the button's half width of 100, so it is no click.
    drag({0, 0}, {300, 0}, 3);
    Object& cover = application.overlay().canvas().add("cover", {0, 0}, engine::canvasSize);
    cover.add<Blocker>();
    step();
    tap({0, 0});
    EXPECT_THAT(log, IsEmpty());

    cover.hide();
    over.onPress([&] { over.object().hide(); });
    over.onRelease([&] { log.emplace_back("released"); });
    // The press hides the button; its release still arrives, but no click does.
    tap({0, 0});
    EXPECT_THAT(log, ElementsAre("released"));
}

TEST_F(Pressing, ASecondFingerPressesWhileTheFirstSteers) {
    button(canvas(), "bomb", {-500, -1000});
    application.input.press(0, onScreen({100, 0}));
    step();
    application.input.press(1, onScreen({-500, -1000}));
    application.input.release(1);
    application.input.move(0, onScreen({150, 0}));
    step(3);
    EXPECT_THAT(log, ElementsAre("bomb"));
    EXPECT_EQ(input().touchCount(), 1);
    EXPECT_TRUE(input().pointerHeld());
    EXPECT_EQ(input().pointerPosition(), onScreen({150, 0}));
}

TEST_F(Pressing, AListScrollsCoastsAndClips) {
    Object& window = canvas().add("list", {0, 0}, {400, 1000});
    Object& content = window.add("content", {0, 0}, {400, 5000});
    auto& view = window.add<ScrollView>(content);
    button(content, "first", {0, 2000});
    const auto& last = button(content, "last", {0, 1300});
    EXPECT_EQ(view.position(), 1);

    // At the top of the list the content sits 2000 lower, so last is at 1300 - 2000 = -700, below
    // the window's edge at -500 and clipped.
    tap({0, -700});
    // Starts on the first button, yet scrolls instead of clicking it.
    drag({0, 0}, {0, 400}, 10);
    EXPECT_THAT(log, IsEmpty());
    const float released = view.position();
    wait(3);
    EXPECT_LT(view.position(), released - 0.1F);

    view.scrollTo(last.object());
    tap({0, 0});
    EXPECT_THAT(log, ElementsAre("last"));
    application.input.scroll(onScreen({0, 0}), -100);
    step();
    EXPECT_EQ(view.position(), 0);
}

TEST_F(Pressing, ASliderStoresWhileHiddenAndFollowsTheFinger) {
    Object& bar = canvas().add("bar", {100, 0}, {400, 80}).hide();
    auto& slider = bar.add<Slider>(0.3F, 0.3F);
    slider.setFillImage(bar.add<Image>());
    slider.setValue(7);
    EXPECT_EQ(slider.value(), 0.3F);
    slider.setValue(-1);
    EXPECT_EQ(slider.fillImage()->fill(), 0);

    slider.setMaxValue(4);
    slider.wholeNumbers = true;
    bar.show().add<engine::SliderGrip>();
    step();
    drag({0, 0}, {190, 300}, 5);
    // The bar runs from -100 to 300, so the finger at 190 is 290 / 400 along: 0.725 x 4 = 2.9,
    // rounded to 3. Its height, far off the bar, does not matter.
    EXPECT_EQ(slider.value(), 3);
}

}  // namespace
