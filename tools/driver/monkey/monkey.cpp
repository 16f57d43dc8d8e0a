#include "driver/monkey/monkey.h"

#include "core/game_mnger.h"
#include "daily/event_manager.h"
#include "driver/monkey/invariants.h"
#include "driver/state_names.h"

namespace driver {
namespace {

constexpr std::size_t journalLength = 40;
constexpr int triesToGetHome = 1000;

}  // namespace

const Monkey::Move Monkey::moves[] = {
    {&Monkey::tap, 700, 150},
    {&Monkey::tapRepeatedly, 25, 10},
    {&Monkey::tapBlindly, 50, 30},
    {&Monkey::tapWithTwoFingers, 10, 10},
    {&Monkey::holdOverAnotherMove, 10, 10},
    {&Monkey::drag, 40, 100},
    {&Monkey::turnWheel, 30, 0},
    {&Monkey::back, 60, 40},
    {&Monkey::linger, 30, 20},
    {&Monkey::play, 0, 600},
    {&Monkey::suspend, 8, 10},
    {&Monkey::restart, 2, 2},
    {&Monkey::moveDate, 6, 6},
    {&Monkey::switchNetwork, 8, 8},
    {&Monkey::switchFault, 8, 8},
    {&Monkey::goHome, 6, 4},
};

Monkey::Monkey(Game& game, std::uint64_t seed, Coverage& coverage) : game_(game), coverage_(coverage), dice_(seed) {
    game.beforeStep([this] { watchRun(); });
}

Monkey::~Monkey() { game_.beforeStep.clear(); }

void Monkey::act() {
    if (!game_.isRunning() || app().quitRequested()) boot();
    noteBalanceFloors();
    const bool playing = GM && GM->playing() && !app().frozen;
    const auto weightOf = [playing](const Move& move) { return playing ? move.weightInPlay : move.weightInMenus; };
    (this->*dice_.pick(moves, weightOf)->make)();
    // Mostly in haste: it is the move made in the middle of an animation that finds faults.
    game_.step(dice_.between(1, dice_.oneOf({3, 15, 15, 50})));
    checkInvariants();
    ++coverage_.actions;
}

void Monkey::goHome() {
    // A phone need not have a back key, so the buttons alone must do as well.
    noteBalanceFloors();
    const bool withBackKey = dice_.oneIn(2);
    note(withBackKey ? "go home" : "go home without the back key");
    const auto wayIn = journal_;
    for (int tries = 0; !atLobby(game_); ++tries) {
        if (tries == triesToGetHome) {
            journal_ = wayIn;  // it tells more than the struggle to get out
            throw Failure("the lobby cannot be reached");
        }
        if (withBackKey && dice_.oneIn(GM && GM->GS == GameState::Pause ? 8 : 2)) {  // in a pause it only resumes
            back();
        } else if (const auto target = hand_.choose(Hand::Aim::Leave)) {
            press(*target);
        } else if (GM && GM->playing()) {
            play();
        } else {
            tapBlindly();
        }
        game_.wait(dice_.uniform(0.1F, 0.8F));
        if (app().quitRequested()) return;
        checkInvariants();
    }
    if (cloudReloadPending()) {  // the lobby that is shown is the old game's
        game_.wait(1);
        return goHome();
    }
    checkLobbyAtRest();
    note("try the back key");
    checkBackKeyInLobby(game_);
}

void Monkey::restart() {
    if (dice_.oneIn(2)) goHome();  // or a restart would hide a trap
    boot();
}

void Monkey::boot() {
    note("boot");
    quitKeepingTheWallet(game_);
    if (!saveDamaged) checkSavedValues(game_.phone.prefs);
    game_.boot();
    coverage_.surveyButtons();
    // The seasonal events lie dormant, but must work when they are woken.
    if (dice_.oneIn(2)) GM->get<EventManager>().Check_EeventDate();
}

void Monkey::watchRun() {
    if (!GM) return;
    const GameState state = GM->GS;
    const GameState before = std::exchange(lastState_, state);
    if (state == before) return;
    coverage_.noteState(state);
    if (state == GameState::StageClear) ++coverage_.wins;
    if (state == GameState::Continue || state == GameState::Gameover) ++coverage_.deaths;
    if (state == GameState::Gameplay && before != GameState::Pause) {
        fate_ = dice_.oneOf({Fate::Win, Fate::Win, Fate::Lose, Fate::AsItComes});
    }
}

void Monkey::noteBalanceFloors() {
    if (saveDamaged && !floors_ && game_.isRunning()) floors_ = balanceFloors(game_);
}

void Monkey::checkInvariants() {
    checkBalances(game_, floors_.value_or(BalanceFloors{}));
    checkTimeScale(game_);
    checkSkyIsClear();
}

void Monkey::note(const std::string& input) {
    if (journal_.size() == journalLength) journal_.pop_front();
    journal_.push_back(fmt::format("{:9.2f} {:<20} {}", realTime(), GM ? nameOf(GM->GS) : "", input));
}

}  // namespace driver
