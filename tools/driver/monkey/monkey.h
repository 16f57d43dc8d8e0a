#pragma once

#include "driver/game.h"
#include "driver/monkey/hand.h"
#include "driver/monkey/invariants.h"

#include <deque>
#include <optional>

namespace driver {

/// Does at random all that a player and a phone can do to a game, and checks the invariants after every action. The
/// same seed on the same save does the same again. Anything wrong is thrown. See docs/testing.md.
class Monkey {
public:
    Monkey(Game& game, std::uint64_t seed, Coverage& coverage);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Starts the game if it is not running, and makes one move.
    void act();
    /// Gets to the lobby by real input alone, or fails.
    void goHome();

    /// The latest input, oldest first. An entry is made before its input is.
    const std::deque<std::string>& journal() const { return journal_; }

    /// Whether saved values may fail their checks or start out negative because the save was tampered with.
    bool saveDamaged = false;

private:
    struct Move {
        void (Monkey::*make)();
        int weightInMenus;
        int weightInPlay;
    };
    /// How the monkey helps a run towards its end.
    enum class Fate { Win, Lose, AsItComes };

    static const Move moves[];

    void tap();
    void tapRepeatedly();
    void tapBlindly();
    void tapWithTwoFingers();
    void holdOverAnotherMove();
    void drag();
    void turnWheel();
    void back();
    void linger();
    void play();
    void suspend();
    void restart();
    void moveDate();
    void switchNetwork();
    void switchFault();

    void press(const Hand::Target& target);
    void boot();
    void watchRun();
    void checkInvariants();
    /// Before the first move on a damaged save.
    void noteBalanceFloors();
    void note(const std::string& input);

    Game& game_;
    Coverage& coverage_;
    Dice dice_;
    Hand hand_{dice_, coverage_};
    std::deque<std::string> journal_;
    std::optional<BalanceFloors> floors_;
    Fate fate_ = Fate::AsItComes;
    GameState lastState_ = GameState::Lobby;
};

}  // namespace driver
