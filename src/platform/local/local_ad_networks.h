#pragma once

#include "platform/adverts.h"
#include "platform/device.h"
#include "platform/local/advert_screen.h"
#include "platform/mailbox.h"

#include <set>
#include <vector>

namespace platform {

/// The first network, serving placeholders for as long as the device is online.
class LocalPrimaryAds final : public PrimaryAdNetwork {
public:
    LocalPrimaryAds(const Device& ownDevice, AdvertScreen& advertScreen, Mailbox& results)
        : device_(ownDevice), screen_(advertScreen), mailbox_(results) {}

    struct Faults {
        bool load = false;
        bool show = false;
    } failing;

    void initialize(Completion done) override;
    void loadRewarded(const std::string& unitId, LoadHandler done) override;
    void loadAppOpen(const std::string& unitId, LoadHandler done) override;
    std::unique_ptr<BannerView> createBanner(const std::string& unitId, BannerKind kind) override;

    /// Whether a banner of this kind is both loaded and shown.
    bool bannerVisible(BannerKind kind) const;

private:
    class Advert;
    class Banner;

    bool canLoad() const { return !failing.load && device_.internetReachable(); }
    void load(AdvertScreen::Kind kind, const std::string& unitId, LoadHandler done);

    const Device& device_;
    AdvertScreen& screen_;
    Mailbox& mailbox_;
    std::vector<const Banner*> banners_;
};

/// The second network, serving placeholders once it is initialised and for as long as the device is online.
class LocalFallbackAds final : public FallbackAdNetwork {
public:
    LocalFallbackAds(const Device& ownDevice, AdvertScreen& advertScreen, Mailbox& results)
        : device_(ownDevice), screen_(advertScreen), mailbox_(results) {}

    struct Faults {
        bool initialize = false;
        bool load = false;
    } failing;

    /// Empty until an initialisation has succeeded.
    std::string initializedGameId;
    std::set<std::string> loadedPlacements;

    void initialize(const std::string& gameId, bool testMode, Completion done) override;
    void load(const std::string& placement, Completion done) override;
    void show(const std::string& placement, AdOutcomeHandler done) override;

    /// Forgets what does not outlive the process.
    void endSession();

private:
    const Device& device_;
    AdvertScreen& screen_;
    Mailbox& mailbox_;
};

}  // namespace platform
