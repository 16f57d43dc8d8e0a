#include "platform/local/local_ad_networks.h"

#include <algorithm>

namespace platform {

class LocalPrimaryAds::Advert final : public FullScreenAd {
public:
    Advert(LocalPrimaryAds& owner, AdvertScreen::Kind advertKind, std::string unit)
        : network(owner), kind(advertKind), unitId(std::move(unit)) {}

    bool canShow() const override { return !used; }
    std::string responseInfo() const override { return "placeholder for " + unitId; }

    void show(AdOutcomeHandler done) override {
        if (std::exchange(used, true) || network.failing.show) {
            network.mailbox.reply(std::move(done), AdOutcome::Failed);
        } else {
            network.screen.open(kind, std::move(done));
        }
    }

private:
    LocalPrimaryAds& network;
    AdvertScreen::Kind kind;
    std::string unitId;
    bool used = false;
};

class LocalPrimaryAds::Banner final : public BannerView {
public:
    Banner(LocalPrimaryAds& owner, BannerKind bannerKind, std::string unit)
        : network(owner), kind(bannerKind), unitId(std::move(unit)) {
        network.banners.push_back(this);
    }
    ~Banner() override { std::erase(network.banners, this); }
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

    void load(Completion done) override {
        loaded = network.canLoad();
        network.mailbox.reply(std::move(done), loaded);
    }
    void show() override { shown = true; }
    void hide() override { shown = false; }
    std::string responseInfo() const override { return loaded ? "placeholder for " + unitId : "empty"; }

    bool visibleAs(BannerKind wanted) const { return kind == wanted && loaded && shown; }

private:
    LocalPrimaryAds& network;
    BannerKind kind;
    std::string unitId;
    bool loaded = false;
    bool shown = false;
};

void LocalPrimaryAds::initialize(Completion done) { mailbox.reply(std::move(done), true); }

void LocalPrimaryAds::loadRewarded(const std::string& unitId, LoadHandler done) {
    load(AdvertScreen::Kind::Rewarded, unitId, std::move(done));
}

void LocalPrimaryAds::loadAppOpen(const std::string& unitId, LoadHandler done) {
    load(AdvertScreen::Kind::AppOpen, unitId, std::move(done));
}

void LocalPrimaryAds::load(AdvertScreen::Kind kind, const std::string& unitId, LoadHandler done) {
    mailbox.reply(std::move(done), canLoad() ? std::make_shared<Advert>(*this, kind, unitId) : nullptr);
}

std::unique_ptr<BannerView> LocalPrimaryAds::createBanner(const std::string& unitId, BannerKind kind) {
    return std::make_unique<Banner>(*this, kind, unitId);
}

bool LocalPrimaryAds::bannerVisible(BannerKind kind) const {
    return std::ranges::any_of(banners, [kind](const Banner* banner) { return banner->visibleAs(kind); });
}

void LocalFallbackAds::initialize(const std::string& gameId, bool /*testMode*/, Completion done) {
    const bool succeeded = !failing.initialize && device.internetReachable();
    if (succeeded) initializedGameId = gameId;
    mailbox.reply(std::move(done), succeeded);
}

void LocalFallbackAds::load(const std::string& placement, Completion done) {
    const bool succeeded = !initializedGameId.empty() && !failing.load && device.internetReachable();
    if (succeeded) loadedPlacements.insert(placement);
    mailbox.reply(std::move(done), succeeded);
}

void LocalFallbackAds::show(const std::string& placement, AdOutcomeHandler done) {
    if (loadedPlacements.erase(placement) > 0) {
        screen.open(AdvertScreen::Kind::Rewarded, std::move(done));
    } else {
        mailbox.reply(std::move(done), AdOutcome::Failed);
    }
}

void LocalFallbackAds::endSession() {
    initializedGameId.clear();
    loadedPlacements.clear();
}

}  // namespace platform
