/*
 * Checks that content is found by its name and that a wrong name throws an error containing that
 * name. The last test then goes through the whole list of art, so a newly added picture is tested
 * without being named here.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/render/bitmap.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Content, AnUnknownNameIsAnErrorThatSaysTheName) {
    EXPECT_THAT([] { Picture("icons/unicorn"); }, ThrowsMessage<std::runtime_error>(HasSubstr("icons/unicorn")));
    EXPECT_THAT([] { Picture("flags/atlantis"); }, ThrowsMessage<std::runtime_error>(HasSubstr("flags/atlantis")));
    EXPECT_THAT([] { AudioSource("sounds/moo"); }, ThrowsMessage<std::runtime_error>(HasSubstr("sounds/moo")));
    EXPECT_THAT([] { engine::content::read("levels/0.toml"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("levels/0.toml")));
}

TEST(Content, FlagsAreFoundByTheirCountryCode) { EXPECT_EQ(Picture("flags/kr").size(), Vec2(320, 240)); }

TEST(Content, EveryPictureLoadsAndShowsSomething) {
    const auto paths = engine::content::list("art");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Drops the leading "art/" and a four-character extension: "art/icons/gem.png" has 17
        // characters, and the 9 from position 4 are "icons/gem".
        const Picture picture(path.substr(4, path.size() - 8));
        const auto bitmap = engine::Bitmap::load(picture.file());
        // The size a picture reports must match its decoded file.
        EXPECT_EQ(picture.size(), Vec2(bitmap.width, bitmap.height)) << path;
        // A picture whose pixels are all zero would load without error and show nothing.
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel != 0; })) << path;
    }
}

}  // namespace
