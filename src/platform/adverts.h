#pragma once

#include "platform/game_services.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// How the showing of a full-screen advert ended.
enum class AdOutcome { Completed, Skipped, Failed };

using AdOutcomeHandler = std::function<void(AdOutcome)>;

/// A loaded rewarded or app-open advert. It can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool canShow() const = 0;
    /// `done` runs when the advert has left the screen. Only a completed one has
    /// earned its reward.
    virtual void show(AdOutcomeHandler done) = 0;
    virtual std::string responseInfo() const = 0;
};

enum class BannerKind {
    Bottom,  ///< A strip across the bottom of the screen
    Box      ///< 300 x 250 in the middle of the screen
};

/// A place for a banner. It is created hidden and empty, and leaves the screen when it is destroyed.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void load(Completion done) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual std::string responseInfo() const = 0;
};

/// The first advert network: rewarded, app-open and banner adverts. Every result arrives on a later step.
class PrimaryAdNetwork {
public:
    /// Receives the advert, or nothing when it failed to load.
    using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd>)>;

    virtual ~PrimaryAdNetwork() = default;

    virtual void initialize(Completion done) = 0;
    virtual void loadRewarded(const std::string& unitId, LoadHandler done) = 0;
    virtual void loadAppOpen(const std::string& unitId, LoadHandler done) = 0;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, BannerKind kind) = 0;
};

/// The second advert network: rewarded placements, each shown once per load.
/// Every result arrives on a later step.
class FallbackAdNetwork {
public:
    virtual ~FallbackAdNetwork() = default;

    virtual void initialize(const std::string& gameId, bool testMode, Completion done) = 0;
    virtual void load(const std::string& placement, Completion done) = 0;
    virtual void show(const std::string& placement, AdOutcomeHandler done) = 0;
};

}  // namespace platform
