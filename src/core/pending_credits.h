#pragma once

#include <functional>
#include <map>

/// What the player has won or paid for but an animation has yet to hand over. The animation settles its ticket when
/// it ends; whatever is still open when the game quits is settled then, so that nothing is lost.
class PendingCredits {
public:
    using Ticket = int;

    [[nodiscard]] Ticket owe(std::function<void()> credit) {
        open_.emplace(next_, std::move(credit));
        return next_++;
    }

    /// Runs the ticket's credit, unless it has run already.
    void settle(Ticket ticket) {
        if (const auto credit = open_.extract(ticket)) credit.mapped()();
    }

    /// Oldest first, including those that a credit opens in turn.
    void settleAll() {
        while (!open_.empty()) settle(open_.begin()->first);
    }

private:
    std::map<Ticket, std::function<void()>> open_;
    Ticket next_ = 0;
};
