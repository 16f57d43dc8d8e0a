/*
 * Scrolls a list five views wide and checks where it comes to rest, once by letting go of a drag
 * and once by writing a position. Positions run from 0 to 1, and settle() gives the movement 120
 * steps to end.
 */
#include <gtest/gtest.h>

#include "frontend/widgets/drag_snapper.h"
#include "frontend/widgets/swipe_menu.h"

class Snapping : public testing::Test {
protected:
    // Members are built in this order: the view needs the app's scene, and the list needs both
    // objects.
    engine::App application;
    Object& view = currentScene().canvas().add("View", {0, 0}, {1000, 500});
    Object& pages = view.add("Pages", {0, 0}, {5000, 500});
    ScrollView& list = view.add<ScrollView>(pages, Axis::Horizontal);

    void settle() {
        for (int step = 0; step < 120; ++step) application.step();
    }
};

TEST_F(Snapping, AListRestsOnTheNearestItemAndTiesGoToTheEvenOne) {
    auto& snapper = view.add<DragSnapper>();
    snapper.scrollRect = list;
    snapper.itemCount = 3;
    settle();
    // Three items rest at 0, 0.5 and 1. 0.25 and 0.75 lie exactly between two and go to items 0
    // and 2.
    for (const auto& [released, rest] : {std::pair{0.3F, 0.5F}, {0.25F, 0.F}, {0.75F, 1.F}, {0.5F, 0.5F}}) {
        list.setPosition(released);
        list.onEndDrag.emit();
        settle();
        EXPECT_NEAR(list.position(), rest, 1e-4) << released;
    }
    // The last case left the list on item 1, so the next one is 2.
    snapper.NextSnap();
    settle();
    EXPECT_EQ(snapper.GetCurrentitemCount(), 2);
}

TEST_F(Snapping, WritingAPositionChoosesTheNearestPage) {
    for (int page = 0; page < 4; ++page) pages.add("Page");
    auto& swipe = pages.add<SwipeMenu>();
    swipe.scrollbar = list;
    // Four pages rest at thirds, and 0.4 is nearest to 1/3.
    swipe.scroll_pos = 0.4F;
    settle();
    EXPECT_NEAR(list.position(), 1.F / 3, 1e-3);
}
