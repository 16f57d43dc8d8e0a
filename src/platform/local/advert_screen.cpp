#include "platform/local/advert_screen.h"

#include <algorithm>

namespace platform {

void AdvertScreen::open(Kind newKind, AdOutcomeHandler done) {
    if (kind) {
        mailbox.reply(std::move(done), AdOutcome::Failed);
        return;
    }
    kind = newKind;
    remaining = kind == Kind::Rewarded ? rewardedSeconds : 0;
    onClosed = std::move(done);
}

void AdvertScreen::close() {
    kind.reset();
    mailbox.reply(std::exchange(onClosed, {}), remaining > 0 ? AdOutcome::Skipped : AdOutcome::Completed);
}

void AdvertScreen::advance(float seconds) { remaining = std::max(0.0f, remaining - seconds); }

}  // namespace platform
