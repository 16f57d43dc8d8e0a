#include "scene/screens/system/system_views.h"

#include <cmath>

namespace scene::system_views {
namespace {

using platform::AdvertScreen;

/// Slate rather than navy, so that a placeholder is never taken for one of the game's own screens.
constexpr Color advertSlate = Color::hex(0x1C2129);
constexpr Color advertPanel = Color::hex(0x2E3642);

// The blocker keeps presses on the advert from reaching what lies behind it.
kit::Widget advertBackground(Object& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    const kit::Widget self = kit::group(parent, std::move(name), at, size);
    self->add<Image>(Picture{}, color);
    self->add<Blocker>();
    return self;
}

void advertMark(Object& parent, Vec2 at) {
    const kit::Widget mark = kit::panel(parent, "Mark", at, {230, 72}, kit::Plate).tint(Color::hex(0xC98A12));
    kit::label(mark, "Caption", {0, 0}, {210, 64}, kit::Small).text(words("system.advertMark"));
}

/// Counts a rewarded advert down, then swaps the way out that forfeits the reward for the one that earns it.
class AdvertCountdown final : public Component {
public:
    // The advert screen is held by reference and must outlive this component. The four public
    // references have to be filled before the first onEnable, which uses them all.
    explicit AdvertCountdown(const AdvertScreen& advertScreen) : screen_(advertScreen) {}

    Ref<Slider> progress;
    Ref<Label> message;
    Ref<Object> skip;
    Ref<Object> collect;

private:
    // Updating at once spares the view a first frame with an unset gauge and both buttons showing.
    void onEnable() override { onUpdate(); }
    void onUpdate() override {
        const float left = screen_.secondsLeft();
        progress->setValue(1 - left / AdvertScreen::rewardedSeconds);
        // Rounding up means that 2.3 seconds left reads as 3, and that the waiting text never says
        // 0.
        message->format(left > 0 ? waiting_ : earned_, static_cast<int>(std::ceil(left)));
        // The two conditions are opposites, so exactly one of the buttons is active at any time.
        skip->setActive(left > 0);
        collect->setActive(left <= 0);
    }

    const AdvertScreen& screen_;
    // Both texts are looked up once, when the component is made, which saves reading the table on
    // every update.
    std::string waiting_ = words("system.advertWaiting");
    std::string earned_ = words("system.advertEarned");
};

}  // namespace

void advert(Object& parent, platform::Platform& phone) {
    // The back key and all the buttons end in the same close call, so nothing here tells the
    // platform which way out was taken.
    const auto close = [&phone] { phone.advertScreen.close(); };
    const auto self = advertBackground(parent, "Advert", {0, 0}, kit::screenSize, advertSlate);
    onBackKey(self, close);
    advertMark(self, {-560, 1180});

    const auto card = kit::panel(self, "Card", {0, 230}, {1240, 1240}, kit::Plate).tint(advertPanel);
    kit::glow(card, {0, 220}, 900, kit::colors::sky.withAlpha(0.25F));
    kit::bob(kit::icon(card, "icons/advert", {0, 220}, 460));
    kit::label(card, "Title", {0, -170}, {1100, 130}, kit::Title).text(words("system.advertTitle"));
    kit::label(card, "Note", {0, -380}, {1060, 240}, kit::Caption).text(words("system.advertNote"));

    const Vec2 buttonAt{0, -930};
    if (phone.advertScreen.showing() == AdvertScreen::Kind::AppOpen) {
        kit::button(self, "Continue", buttonAt, {760, 190}).text(words("system.advertContinue")).onClick(close);
        // An app-open advert has no reward to wait for, so it gets neither gauge nor countdown.
        return;
    }
    auto& countdown = self->add<AdvertCountdown>(phone.advertScreen);
    countdown.progress = kit::gauge(self, "Progress", {0, -520}, {1240, 56}, kit::OrangeFill);
    countdown.message = kit::label(self, "Message", {0, -660}, {1240, 110}, kit::Heading);
    // Skip and Collect are centred on the same spot; AdvertCountdown decides which of them is
    // there.
    countdown.skip = kit::button(self, "Skip", buttonAt, {860, 160}, kit::Spent, "icons/skip")
                         .text(words("system.advertSkip"))
                         .onClick(close);
    countdown.collect = kit::button(self, "Collect", buttonAt, {860, 190}, kit::Primary, "icons/gift")
                            .text(words("system.advertCollect"))
                            .onClick(close);
}

// The platform is not needed here, but the parameter keeps the signature that the overlay's table
// of views expects.
void bottomBanner(Object& parent, platform::Platform& /*phone*/) {
    const Vec2 size{kit::screenSize.x, 170};
    const auto self =
        advertBackground(parent, "BottomBanner", {0, (size.y - kit::screenSize.y) / 2}, size, advertPanel);
    kit::icon(self, "icons/advert", {-610, 0}, 120);
    kit::label(self, "Title", {-40, 0}, {940, 120}).text(words("system.advertTitle"));
    advertMark(self, {580, 0});
}

void boxBanner(Object& parent, platform::Platform& /*phone*/) {
    constexpr float unitsPerPoint = 4;
    // A box of 300 by 250 points becomes 1200 by 1000 units.
    const auto self = advertBackground(parent, "BoxBanner", {0, 0}, Vec2{300, 250} * unitsPerPoint, advertPanel);
    advertMark(self, {-460, 440});
    kit::icon(self, "icons/advert", {0, 170}, 360);
    kit::label(self, "Title", {0, -120}, {1080, 110}, kit::Heading).text(words("system.advertTitle"));
    kit::label(self, "Note", {0, -300}, {1040, 220}, kit::Caption).text(words("system.advertNote"));
}

}  // namespace scene::system_views
