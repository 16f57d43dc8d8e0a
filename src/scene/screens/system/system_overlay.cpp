/*
 * Keeps the platform's own views on top of whatever scene is running. After each application step
 * the platform is advanced, then SystemOverlay asks every entry of the table for its state and
 * rebuilds the views whose state has changed. The views never close themselves: their buttons
 * alter the platform, and the next refresh follows. The helpers for texts and the back key at the
 * end serve the views.
 */
#include "scene/screens/system/system_overlay.h"

#include "core/encrypted_player_prefs.h"
#include "frontend/texts/text_table.h"
#include "scene/screens/system/system_views.h"

namespace scene {
namespace {

using platform::Platform;

// An entry's position in the table is also the index of its layer under the overlay and of its
// remembered state, so the three must stay in step.
struct SystemView {
    void (*build)(Object&, Platform&);
    /// 0 while the view is not wanted. Any other change has it built anew.
    std::size_t (*state)(const Platform&);
    bool freezesGame;
};

/// From back to front.
constexpr SystemView systemViews[] = {
    {system_views::bottomBanner,
     [](const Platform& phone) -> std::size_t { return phone.primaryAds.bannerVisible(platform::BannerKind::Bottom); },
     false},
    {system_views::boxBanner,
     [](const Platform& phone) -> std::size_t { return phone.primaryAds.bannerVisible(platform::BannerKind::Box); },
     false},
    {system_views::achievements,
     [](const Platform& phone) -> std::size_t { return phone.gameServices.achievementsShown; }, true},
    {system_views::storeDialog, [](const Platform& phone) -> std::size_t { return phone.store.offer().has_value(); },
     true},
    {system_views::advert,
     [](const Platform& phone) -> std::size_t { return phone.advertScreen.showing().has_value(); }, true},
    {system_views::notice, [](const Platform& phone) { return phone.notices.size(); }, true},
};

/// Keeps one child for each view, holding that view while the platform wants it.
class SystemOverlay final : public Component {
public:
    explicit SystemOverlay(Platform& platform) : phone_(platform) {}

    void refresh() {
        // The freeze is worked out afresh each time, so it ends by itself once no freezing view is
        // left.
        app().frozen = false;
        for (int index = 0; index < std::ssize(systemViews); ++index) {
            const SystemView& view = systemViews[index];
            const std::size_t state = view.state(phone_);
            // This has to come before the test for a change, or a view that merely stays open
            // would lose its freeze on the next refresh.
            if (state != 0 && view.freezesGame) app().frozen = true;
            // The exchange stores the new state and yields the old one. Going from two notices to
            // one counts as a change, so the popup is rebuilt for the next notice.
            if (state == std::exchange(shownStates[index], state)) continue;

            Object& layer = object().child(index);
            // The old view is hidden and destroyed before its successor is built, so the two are
            // not seen together.
            for (const auto& stale : layer.children()) stale->hide().destroy();
            if (state != 0) layer.scene().build([&] { view.build(layer, phone_); });
        }
    }

private:
    /// No step follows a pause, and the process may never be resumed.
    void onApplicationPause(bool /*paused*/) override { phone_.prefs.commit(); }

    Platform& phone_;
    // All states start at 0, so the first refresh builds just the views that are wanted by then.
    std::array<std::size_t, std::size(systemViews)> shownStates{};
};

class BackKeyListener final : public Component {
public:
    explicit BackKeyListener(std::function<void()> listener) : action(std::move(listener)) {}

private:
    void onUpdate() override {
        if (input().backPressed()) action();
    }

    std::function<void()> action;
};

}  // namespace

// These views also open over the boot scene, which has no text catalogue.
std::string system_views::words(std::string_view key) {
    // The table is loaded at the first call and kept for later ones.
    static const TextTable table("system");
    // The language is read on every call, so a view built after a change uses the new one. Without
    // a stored choice the device's language applies, and a number outside the headers, such as -1,
    // falls back to the first.
    const int language = Prefs::GetInt("Language", static_cast<int>(platform::device().systemLanguage()));
    const bool known = language >= 0 && language < std::ssize(languageHeaders);
    return table.text(table.rowOf(key), languageHeaders[known ? language : 0]);
}

void system_views::onBackKey(Object& view, std::function<void()> action) {
    // The listener is a component of the view itself, so it disappears with it.
    view.add<BackKeyListener>(std::move(action));
}

void buildSystemOverlay(engine::App& application, Platform& phone) {
    Scene& overlay = application.overlay();
    overlay.build([&] {
        Object& root = overlay.canvas().add("System");
        // The layers must exist before the first refresh, which looks them up by index.
        for (std::size_t layer = 0; layer < std::size(systemViews); ++layer) root.add("Layer");
        application.afterStep([&phone, &views = root.add<SystemOverlay>(phone)] {
            // The platform goes first so that what it changes is shown in the same step. It is
            // given real time rather than game time.
            phone.step(engine::Clock::realDelta);
            views.refresh();
        });
    });
}

}  // namespace scene
