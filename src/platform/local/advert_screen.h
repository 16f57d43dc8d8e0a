#pragma once

#include "platform/adverts.h"
#include "platform/mailbox.h"

#include <optional>

namespace platform {

/// The placeholder that both networks show in place of a full-screen advert.
/// The game is frozen while it is up.
class AdvertScreen {
public:
    enum class Kind { Rewarded, AppOpen };

    /// How long a rewarded advert must be watched.
    static constexpr float rewardedSeconds = 3;

    explicit AdvertScreen(Mailbox& results) : mailbox_(results) {}

    std::optional<Kind> showing() const { return kind; }
    float secondsLeft() const { return remaining_; }

    /// Reports a failure when another advert is still up.
    void open(Kind kind, AdOutcomeHandler done);
    /// The player's way out: it completes an advert that has run its time and skips any other.
    void close();
    void advance(float seconds);

private:
    Mailbox& mailbox_;
    std::optional<Kind> kind;
    float remaining_ = 0;
    AdOutcomeHandler onClosed_;
};

}  // namespace platform
