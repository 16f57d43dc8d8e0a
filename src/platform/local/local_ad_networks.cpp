/*
 * Stands in for both advert networks with placeholders on a shared kind of screen. The primary
 * network hands out advert objects that are spent by one showing, while the fallback remembers
 * loaded placements by name. Outcomes that do not come from the screen are posted to the mailbox,
 * and the failing switches force errors on request.
 */
#include "platform/local/local_ad_networks.h"

#include <algorithm>

namespace platform {

class LocalPrimaryAds::Advert final : public FullScreenAd {
public:
    Advert(LocalPrimaryAds& owner, AdvertScreen::Kind advertKind, std::string unit)
        : network_(owner), kind_(advertKind), unitId_(std::move(unit)) {}

    bool canShow() const override { return !used_; }
    std::string responseInfo() const override { return "placeholder for " + unitId_; }

    void show(AdOutcomeHandler done) override {
        // The exchange comes first, so an attempt uses the advert up even when it is made to fail
        // or the screen is already taken.
        if (std::exchange(used_, true) || network_.failing.show) {
            network_.mailbox_.reply(std::move(done), AdOutcome::Failed);
        } else {
            network_.screen_.open(kind_, std::move(done));
        }
    }

private:
    LocalPrimaryAds& network_;
    AdvertScreen::Kind kind_;
    std::string unitId_;
    bool used_ = false;
};

// Registers its own address with the network and removes it on destruction, so it cannot be copied
// and the network must outlive it.
class LocalPrimaryAds::Banner final : public BannerView {
public:
    Banner(LocalPrimaryAds& owner, BannerKind bannerKind, std::string unit)
        : network_(owner), kind_(bannerKind), unitId_(std::move(unit)) {
        network_.banners_.push_back(this);
    }
    ~Banner() override { std::erase(network_.banners_, this); }
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

    void load(Completion done) override {
        // A failed reload also clears an earlier success, so a banner that was visible disappears
        // until a load succeeds.
        loaded_ = network_.canLoad();
        network_.mailbox_.reply(std::move(done), loaded_);
    }
    void show() override { shown_ = true; }
    void hide() override { shown_ = false; }
    std::string responseInfo() const override { return loaded_ ? "placeholder for " + unitId_ : "empty"; }

    bool visibleAs(BannerKind wanted) const { return kind_ == wanted && loaded_ && shown_; }

private:
    LocalPrimaryAds& network_;
    BannerKind kind_;
    std::string unitId_;
    bool loaded_ = false;
    bool shown_ = false;
};

void LocalPrimaryAds::initialize(Completion done) { mailbox_.reply(std::move(done), true); }

void LocalPrimaryAds::loadRewarded(const std::string& unitId, LoadHandler done) {
    load(AdvertScreen::Kind::Rewarded, unitId, std::move(done));
}

void LocalPrimaryAds::loadAppOpen(const std::string& unitId, LoadHandler done) {
    load(AdvertScreen::Kind::AppOpen, unitId, std::move(done));
}

void LocalPrimaryAds::load(AdvertScreen::Kind kind, const std::string& unitId, LoadHandler done) {
    // The handler receives null when loading is not possible. An advert keeps a reference to this
    // network, which must therefore outlive it.
    mailbox_.reply(std::move(done), canLoad() ? std::make_shared<Advert>(*this, kind, unitId) : nullptr);
}

std::unique_ptr<BannerView> LocalPrimaryAds::createBanner(const std::string& unitId, BannerKind kind) {
    return std::make_unique<Banner>(*this, kind, unitId);
}

bool LocalPrimaryAds::bannerVisible(BannerKind kind) const {
    return std::ranges::any_of(banners_, [kind](const Banner* banner) { return banner->visibleAs(kind); });
}

void LocalFallbackAds::initialize(const std::string& gameId, bool /*testMode*/, Completion done) {
    const bool succeeded = !failing.initialize && device_.internetReachable();
    // A failed attempt leaves the id of an earlier successful one in place, so loading can still
    // go on under it.
    if (succeeded) initializedGameId = gameId;
    mailbox_.reply(std::move(done), succeeded);
}

void LocalFallbackAds::load(const std::string& placement, Completion done) {
    // Loading depends on an earlier successful initialize, because the stored id is what marks the
    // session as started.
    const bool succeeded = !initializedGameId.empty() && !failing.load && device_.internetReachable();
    if (succeeded) loadedPlacements.insert(placement);
    mailbox_.reply(std::move(done), succeeded);
}

void LocalFallbackAds::show(const std::string& placement, AdOutcomeHandler done) {
    // Erasing both checks for the load and spends it, so a second show of the same placement fails
    // until it is loaded again.
    if (loadedPlacements.erase(placement) > 0) {
        screen_.open(AdvertScreen::Kind::Rewarded, std::move(done));
    } else {
        mailbox_.reply(std::move(done), AdOutcome::Failed);
    }
}

// Forgets the id along with the loads, so the fallback network must be initialized again before
// anything can load.
void LocalFallbackAds::endSession() {
    initializedGameId.clear();
    loadedPlacements.clear();
}

}  // namespace platform
