/*
 * Runs one advert at a time, from opening through its countdown to the outcome posted on the
 * mailbox.
 */
#include "platform/local/advert_screen.h"

#include <algorithm>

namespace platform {

void AdvertScreen::open(Kind newKind, AdOutcomeHandler done) {
    if (kind) {
        mailbox_.reply(std::move(done), AdOutcome::Failed);
        return;
    }
    kind = newKind;
    // An app-open advert starts with no time left, so closing it at once counts as completed.
    remaining_ = kind == Kind::Rewarded ? rewardedSeconds : 0;
    onClosed_ = std::move(done);
}

void AdvertScreen::close() {
    kind.reset();
    mailbox_.reply(std::exchange(onClosed_, {}), remaining_ > 0 ? AdOutcome::Skipped : AdOutcome::Completed);
}

void AdvertScreen::advance(float seconds) { remaining_ = std::max(0.0F, remaining_ - seconds); }

}  // namespace platform
