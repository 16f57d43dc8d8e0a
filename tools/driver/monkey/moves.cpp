/*
 * Carries out single random moves on a running game: taps, drags, pauses, and changes of date,
 * network and services. A move draws its choices from dice_, describes itself in the journal
 * through note, and acts through game_ or directly on app(). The hand_ that picks targets shares
 * the same dice_, so adding, dropping or reordering a draw changes what later moves do under the
 * same seed.
 */
#include "core/game_mnger.h"
#include "driver/monkey/monkey.h"

namespace driver {
namespace {

constexpr int secondFinger = 1;

}  // namespace

void Monkey::press(const Hand::Target& target) {
    note("tap " + target.path);
    // Targets are measured from the canvas corner, while tapAt counts from the centre, hence the
    // shift by half a canvas.
    game_.tapAt(target.point - engine::canvasSize / 2.F);
}

void Monkey::tap() {
    // Left to chance, hardly an advert would be watched to its end.
    if (game_.phone.advertScreen.showing() && !dice_.oneIn(4))
        game_.wait(game_.phone.advertScreen.secondsLeft() + 0.1F);
    if (const auto target = hand_.choose()) return press(*target);
    linger();
}

void Monkey::tapRepeatedly() {
    const auto target = hand_.choose();
    // The target is chosen once, so if the first press opens something else, the later ones land
    // on whatever now lies at that point. Zero steps between two presses puts them directly after
    // one another.
    for (int left = dice_.between(2, 8); target && left > 0; --left) {
        press(*target);
        game_.step(dice_.between(0, 8));
    }
}

void Monkey::tapBlindly() {
    const Vec2 point = dice_.pointOnScreen();
    note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    game_.tapAt(point);
}

void Monkey::tapWithTwoFingers() {
    const auto one = hand_.choose();
    const auto other = hand_.choose();
    if (!one || !other) return;
    note("a second finger on " + other->path);
    // The second finger goes down first and stays down during the whole of the other tap. Both
    // targets may be the same one.
    app().input.press(secondFinger, other->point);
    press(*one);
    app().input.release(secondFinger);
}

void Monkey::holdOverAnotherMove() {
    const auto target = hand_.choose();
    if (!target) return;
    note("hold " + target->path);
    app().input.press(engine::Input::mouse, target->point);
    // Gives the game a step with the pointer down before the other move begins; that move adds its
    // own entries between "hold" and "release".
    game_.step();
    (this->*dice_.oneOf({&Monkey::back, &Monkey::linger, &Monkey::suspend}))();
    note("release");
    app().input.release(engine::Input::mouse);
}

void Monkey::drag() {
    const Vec2 from = dice_.pointOnScreen();
    const Vec2 to = dice_.pointOnScreen();
    note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    game_.drag(from, to, dice_.uniform(0, 0.3F));
}

void Monkey::turnWheel() {
    // The first factor sets direction and share, the second the scale: 0.5 of 150 is a spin of 75
    // notches.
    const float notches = dice_.uniform(-1, 1) * dice_.oneOf({5.F, 20.F, 150.F});
    note(fmt::format("turn the wheel by {:.0f}", notches));
    app().input.scroll((dice_.pointOnScreen() + engine::canvasSize) / 2.F, notches);
}

void Monkey::back() {
    note("back");
    game_.back();
}

void Monkey::linger() {
    // Listing 1 twice makes short waits the more usual, with a longest of 6 s now and then.
    const float duration = dice_.uniform(0.2F, dice_.oneOf({1.F, 1.F, 6.F}));
    note(fmt::format("wait {:.1f} s", duration));
    game_.wait(duration);
}

/// It stops the moment that the run is decided, so that the next moves fall into the ending.
void Monkey::play() {
    const float duration = dice_.uniform(0, 30);
    note(fmt::format("play for {:.1f} s{}", duration,
                     fate_ == Fate::Win    ? " to win"
                     : fate_ == Fate::Lose ? " to lose"
                                           : ""));
    game_.pilot.engaged = game_.pilot.invulnerable = fate_ == Fate::Win;
    // Raises the attack to at least 10,000 and leaves a higher one alone. GM must exist when this
    // move is made with a fate to win or lose.
    if (fate_ == Fate::Win) GM->NUM_playerAtk = std::max(GM->NUM_playerAtk, 1e4F);
    if (fate_ == Fate::Lose) GM->Slider_playerHp->setValue(std::min(GM->Slider_playerHp->value(), 1.F));

    // GM is tested again before every step, because a step may end the run and leave the scene.
    const auto undecided = [] { return GM && GM->playing() && !GM->OK_stageClear && !app().frozen; };
    const double end = realTime() + duration;
    while (realTime() < end && undecided()) game_.step();
    // The pilot is let go even when time ran out first, so that later moves meet an unaided game.
    game_.pilot.engaged = game_.pilot.invulnerable = false;
}

void Monkey::suspend() {
    const double away = dice_.oneOf({0.5, 40.0, 700.0, 30'000.0, 100'000.0});
    note(fmt::format("suspend for {} s", away));
    app().setPaused(true);
    // The time is skipped between pausing and resuming, so the game finds it gone on its return.
    // The longest absence, 100,000 s, is almost 28 hours and so crosses at least one midnight.
    app().clock.skipRealTime(away);
    app().setPaused(false);
}

void Monkey::moveDate() {
    // Up to three seconds before the next midnight, so that the day changes while the following
    // moves are being made.
    const DateTime midnight = now().date().addDays(1).addSeconds(-dice_.uniform(0, 3));
    const DateTime moment =
        dice_.oneIn(3) ? midnight : now().addDays(dice_.oneOf({0.02, 0.3, 1., 1., 1., 8., 45., -0.1, -2., -400.}));
    note("set the date to " + moment.format("yyyy-MM-dd HH:mm:ss"));
    game_.setDate(moment);
}

void Monkey::switchNetwork() {
    // When offline, the first operand is false and the network comes back; when online, it is lost
    // one time in three.
    game_.offline(game_.phone.device.online && dice_.oneIn(3));
    note(game_.phone.device.online ? "online" : "offline");
}

void Monkey::switchFault() {
    platform::Platform& phone = game_.phone;
    const std::pair<const char*, bool*> faults[] = {{"sign-in", &phone.gameServices.failing.signIn},
                                                    {"opening the cloud", &phone.gameServices.failing.open},
                                                    {"reading the cloud", &phone.gameServices.failing.read},
                                                    {"writing the cloud", &phone.gameServices.failing.commit},
                                                    {"rankings", &phone.gameServices.failing.scores},
                                                    {"authentication", &phone.authentication.failing},
                                                    {"loading adverts", &phone.primaryAds.failing.load},
                                                    {"showing adverts", &phone.primaryAds.failing.show},
                                                    {"fallback adverts", &phone.fallbackAds.failing.load},
                                                    {"the store", &phone.store.failing}};
    std::string failing;
    // All ten faults are drawn afresh, so one call can mend old ones as well as cause new ones.
    // With one chance in seven apiece, about one call in five leaves nothing failing.
    for (const auto& [name, fault] : faults) {
        *fault = dice_.oneIn(7);
        if (*fault) failing += fmt::format(" {};", name);
    }
    note("failing now:" + failing);
}

}  // namespace driver
