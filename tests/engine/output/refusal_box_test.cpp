/*
 * Lays out refusal boxes for reasons of very different shapes and checks their geometry and
 * picture with no window open. A box has its size, reason area and button as soon as it is built,
 * and paint() then gives a bitmap of that size for either state of the button.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/host/refusal_box.h"

namespace {

// Rectangles are x, y, width and height. Shared edges count as inside.
bool inside(glm::ivec4 inner, glm::ivec4 outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.z <= outer.x + outer.z &&
           inner.y + inner.w <= outer.y + outer.w;
}

struct Reason {
    const char* what;
    std::string text;
};

// A system box does not wrap its words, and a save folder's path runs off a small screen.
TEST(RefusalBox, KeepsEveryReasonInsideItAboveItsButton) {
    // The ninety equal letters leave a long stretch with no natural place to break a line.
    const std::string folder = "/home/someone/.local/share/" + std::string(90, 'x') + "/vantrell";
    const Reason reasons[] = {
        {"a word", "No."},
        {"a sentence", "Another running copy of the game is using the save files in " + folder + "."},
        {"a path without spaces", folder + folder},
        {"lines of its own", "one\ntwo\nthree\nfour"},
        {"bytes that are not UTF-8", "cannot write \xff\xfe here"},
    };
    // The height for a single short line, against which longer reasons are compared.
    const int oneLine = engine::RefusalBox("Vantrell", "No.").size().y;
    for (const Reason& reason : reasons) {
        SCOPED_TRACE(reason.what);
        const engine::RefusalBox box("Vantrell", reason.text);
        const glm::ivec4 whole{0, 0, box.size()};
        EXPECT_TRUE(inside(box.reason(), whole));
        EXPECT_TRUE(inside(box.button(), whole));
        EXPECT_GT(box.reason().w, 0);
        // y grows downward, so the reason must end before the button begins, with at least a pixel
        // between.
        EXPECT_LT(box.reason().y + box.reason().w, box.button().y);
        // Shorter reasons are left out, and that includes the one with four lines of its own,
        // which has just 18 characters.
        if (reason.text.size() > 80) {
            EXPECT_GT(box.size().y, oneLine) << "the box grows with its reason";
        }

        const engine::Bitmap picture = box.paint(false);
        EXPECT_EQ(glm::ivec2(picture.width, picture.height), box.size());
        EXPECT_TRUE(picture.opaque());
    }
}

TEST(RefusalBox, ItsButtonSinksWhenHeldAndIsHitOnlyWhereItIs) {
    const engine::RefusalBox box("Vantrell", "The save files cannot be written.");
    const glm::ivec4 button = box.button();
    const glm::ivec2 middle(button.x + button.z / 2, button.y + button.w / 2);
    EXPECT_TRUE(box.onButton(middle));
    EXPECT_FALSE(box.onButton({middle.x, box.reason().y}));
    EXPECT_FALSE(box.onButton({button.x - 1, middle.y}));
    // The left edge belongs to the button, but x plus width is already the first column outside
    // it.
    EXPECT_FALSE(box.onButton({button.x + button.z, middle.y}));
    EXPECT_NE(box.paint(true).pixels, box.paint(false).pixels);
}

}  // namespace
