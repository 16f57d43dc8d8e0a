#include <algorithm>
#include <regex>
#include <set>

#include "driver/gallery/gallery.h"
#include "support/journey.h"

namespace {

/// These have nothing to say at times: a full energy meter, an offer that is covered, a banner that waits off screen.
bool mayBeBlank(const Object& label) {
    constexpr std::array idle{"Energy/Recharge", "EnergyShop/AdvertsLeft", "KillBanner", "KillBanner/Info"};
    return !label.active() || label.size.x == 0 ||
           std::ranges::any_of(idle, [&](const char* name) { return label.path().ends_with(name); });
}

bool showsRawTag(const std::string& text) {
    static const std::regex markup(R"(</?b>|<size=\d+>|</size>|<color=#?\w+>|</color>)");
    if (text.find_first_of("<>{}") == text.npos) return false;
    return std::regex_replace(text, markup, "").find_first_of("<>{}") != text.npos;
}

/// Reads the labels of screen after screen, and fails the test for each that is amiss.
class Proofreader {
public:
    void read(const std::string& screen, bool hiddenToo = false) {
        for (const Scene* scene : {&currentScene(), &app().overlay()}) read(scene->root(), screen, hiddenToo);
    }

private:
    void read(const Object& object, const std::string& screen, bool hiddenToo) {
        if (!object.active() && !hiddenToo) return;
        for (const auto& child : object.children()) read(*child, screen, hiddenToo);
        const auto* label = object.find<Label>();
        if (const char* flaw = label ? flawOf(*label) : nullptr) {
            ADD_FAILURE() << engine::textLanguage() << ' ' << screen << ": " << object.path() << ' ' << flaw << ": "
                          << label->text();
        }
    }

    const char* flawOf(const Label& label) {
        const Object& box = label.object();
        if (label.text().find_first_not_of(" \n") == std::string::npos) return mayBeBlank(box) ? nullptr : "is blank";
        if (!measured_.emplace(label.text(), box.size.x, box.size.y, label.fontSize).second) return nullptr;
        const engine::TextMetrics metrics = engine::measure(label);
        if (metrics.missingGlyphs > 0) return "lacks a glyph";
        if (metrics.overflows) return "leaves its box";
        if (metrics.splitsWord) return "splits a word";
        return showsRawTag(label.text()) ? "shows a raw tag" : nullptr;
    }

    std::set<std::tuple<std::string, float, float, float>> measured_;
};

/// Long flights past art, with no words but those of the HUD, which other tours show.
bool isArtShow(const driver::gallery::Tour& tour) {
    return std::ranges::count(std::array{"bosses", "craft", "enemies", "place"}, tour.name) > 0;
}

class GalleryTexts : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(GalleryTexts, EveryLabelIsFilledLegibleAndWithinItsBox) {
    Proofreader reader;
    for (const auto* tour : driver::gallery::tours()) {
        if (!isArtShow(*tour))
            tour->run(GetParam(), [&](driver::Game&, const std::string& name) { reader.read(name); });
    }
    // And whatever has its text from the start, on screens and in states that no tour passes.
    driver::Game game(Save::Middle);
    game.set("Language", GetParam()).boot().wait(2);
    reader.read("hidden", true);
}

INSTANTIATE_TEST_SUITE_P(Languages, GalleryTexts, testing::Range(0, static_cast<int>(languageHeaders.size())));
