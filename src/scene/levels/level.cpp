/*
 * Reads a level file into a `Level`, and stops with a `LevelError` naming the line at the first
 * mistake. `parseLevel` parses the TOML and hands each table to a `Keys`, which checks types and
 * ranges and remembers what was asked for. Each wave is read as a `Choreography`, turned into
 * flights and stored once per repetition. Whether a key is allowed often depends on earlier ones:
 * a reader simply does not ask for a key that does not apply, and `finish` then rejects it.
 */
#include "scene/levels/level.h"

#include <toml++/toml.h>

#include <set>

#include "scene/levels/boss_roster.h"
#include "scene/levels/choreography.h"
#include "scene/templates/enemies/bestiary.h"

namespace {

/// Reads the keys of one table, each with its type and range, and objects to any that nobody asked for.
class Keys {
public:
    // Keeps a view of the name and a reference to the table, so both must outlive this object.
    Keys(std::string_view level, const toml::table& table) : level_(level), table_(table) {}

    int line() const { return static_cast<int>(table_.source().begin.line); }
    bool has(std::string_view key) const { return table_.contains(key); }

    [[noreturn]] void fail(std::string_view key, std::string_view fault) const {
        // A missing key has no line of its own, so the line of its table is reported.
        const int where = has(key) ? static_cast<int>(table_.get(key)->source().begin.line) : line();
        throw LevelError(level_, where, fmt::format("'{}' {}", key, fault));
    }

    template <class Number>
    std::optional<Number> number(std::string_view key, Number low, Number high) {
        const toml::node* node = take(key);
        if (!node) return {};
        const double value = node->value<double>().value_or(NAN);
        constexpr bool whole = std::is_integral_v<Number>;
        // The condition is negated so that NAN, which stands for a value that is no number, fails
        // as well. A whole number must also be written as one: 3.0 is refused for a count.
        if (!(value >= low && value <= high) || (whole && !node->is_integer())) {
            fail(key, fmt::format("must be a {}number from {} to {}", whole ? "whole " : "", low, high));
        }
        return static_cast<Number>(value);
    }

    bool flag(std::string_view key, bool usual) {
        const toml::node* node = take(key);
        if (node && !node->is_boolean()) fail(key, "must be true or false");
        return node ? node->as_boolean()->get() : usual;
    }

    /// The entry of `options` that the key names; the first when the key is absent.
    template <class Options>
    const auto& choice(std::string_view key, const Options& options) {
        const toml::node* node = take(key);
        std::string known;
        for (const auto& option : options) {
            // Without the key the first option matches at once, so the order of a table decides
            // its default.
            if (!node || node->value<std::string_view>() == option.name) return option;
            known += fmt::format(" {}", option.name);
        }
        fail(key, "must be one of:" + known);
    }

    /// Reads each table of a list.
    template <class Reader>
    void each(std::string_view key, Reader read) {
        const toml::node* node = take(key);
        if (!node) return;
        if (!node->is_array()) fail(key, "must be a list");
        for (const toml::node& entry : *node->as_array()) {
            if (!entry.is_table()) fail(key, "must hold only { ... } entries");
            Keys keys(level_, *entry.as_table());
            read(keys);
            // Each entry is finished on its own, so a stray key is reported at its place in that
            // entry.
            keys.finish();
        }
    }

    // Only checks presence. The key still has to be read afterwards, or `finish` will reject it.
    void require(std::string_view key) const {
        if (!has(key)) fail(key, "is missing");
    }

    // Call this after the last read, since a key not asked for by then counts as an error.
    void finish() const {
        for (const auto& [key, value] : table_) {
            if (!taken_.contains(key.str())) fail(key.str(), "has no meaning here");
        }
    }

private:
    const toml::node* take(std::string_view key) {
        // Noted even when the key is absent. The set holds views, so the key's text must outlive
        // it; literals and the static tables do.
        taken_.insert(key);
        return table_.get(key);
    }

    std::string_view level_;
    const toml::table& table_;
    std::set<std::string_view> taken_;
};

template <class Value>
struct Named {
    std::string_view name;
    Value value;
};

constexpr std::array<Named<Edge>, 4> edgeNames{
    {{"top", Edge::Top}, {"left", Edge::Left}, {"right", Edge::Right}, {"bottom", Edge::Bottom}}};
// One bit per difficulty, from easy in the lowest to hard in the highest: "normal+" is 0b110,
// normal and hard.
constexpr std::array<Named<unsigned>, 5> difficultyNames{
    {{"all", 0b111}, {"normal+", 0b110}, {"hard", 0b100}, {"easy", 0b001}, {"normal-", 0b011}}};

struct Tuning {
    std::string_view key;
    std::optional<float> Choreography::*field;
    float low, high;
};
// The limit of 70 degrees on `angle` keeps the cosine that divides the run-up at 0.34 or more, so
// a slant makes the run-up at most about three times as long.
constexpr std::array<Tuning, 7> motionTunings{{
    {"angle", &Choreography::angle, -70, 70},
    {"depth", &Choreography::depth, 0, 20},
    {"turn", &Choreography::turn, -1080, 1080},
    {"radius", &Choreography::radius, 0.5F, 30},
    {"width", &Choreography::width, -11, 11},
    {"period", &Choreography::period, 0.4F, 20},
    {"hold", &Choreography::hold, 1, 40},
}};

Choreography readChoreography(Keys& keys) {
    using enum EnemyType::Role;
    Choreography wave;
    keys.require("enemy");
    // As the key is required, the first enemy of the bestiary never slips in as a default.
    wave.enemy = &keys.choice("enemy", bestiary());
    const EnemyType::Role role = wave.enemy->role;
    wave.count = keys.number("count", 1, 40).value_or(1);
    wave.formation = &keys.choice("formation", formations());
    wave.gap = keys.number("gap", 0.3F, 40.F);
    if (wave.formation->name == "grid") wave.columns = keys.number("columns", 1, 10).value_or(wave.columns);
    if (wave.formation->name == "any" && role != Strike)
        keys.fail("formation", "can be \"any\" only for rockets and beams");

    wave.from = keys.choice("from", edgeNames).value;
    const bool sideways = wave.from == Edge::Left || wave.from == Edge::Right;
    // Only the coordinate that runs along the chosen edge is read, so `x` on a wave from the side
    // is rejected, as is `y` on one from the top.
    wave.place = sideways ? keys.number("y", -7.F, 11.F).value_or(7) : keys.number("x", -5.5F, 5.5F).value_or(0);
    if (sideways && wave.formation->spansScreen)
        keys.fail("formation", "spans the screen's width, so it cannot come from a side");
    if (wave.from != Edge::Top && (role == Diver || wave.enemy->name.starts_with("tracking")))
        keys.fail("from", "must be \"top\" for this enemy");

    const bool steered = role != Chaser && role != Diver && role != Strike;
    // For the other roles `motion` and `speed` are not read, so a level that sets them fails.
    wave.motion = steered ? &keys.choice("motion", motions()) : &motions().front();
    wave.speed = steered ? keys.number("speed", 0.5F, 14.F).value_or(wave.enemy->speed) : wave.enemy->speed;
    if (sideways && wave.motion->upright) keys.fail("motion", "works only from the top or the bottom");
    for (const Tuning& tuning : motionTunings) {
        // Divers take no tuning, not even the `angle` that the straight motion lists.
        if (role != Diver && std::ranges::count(wave.motion->keys, tuning.key) > 0)
            wave.*tuning.field = keys.number(tuning.key, tuning.low, tuning.high);
    }
    // An absent turn is an empty optional, which does not equal 0 and passes. A turn of 0 would
    // give `turnAfter` a duration of 0, by which `progress` divides.
    if (wave.turn == 0.F) keys.fail("turn", "must not be 0");
    return wave;
}

void readWave(Keys& keys, Level& level) {
    keys.require("at");
    // `require` has thrown if the key is absent, so the optional holds a value here.
    Level::Wave wave{.line = keys.line(), .at = *keys.number("at", 0.F, 600.F)};
    const Choreography choreography = readChoreography(keys);
    wave.enemy = choreography.enemy;
    wave.pickOne = choreography.formation->name == "any";
    wave.difficulties = keys.choice("on", difficultyNames).value;
    if (wave.enemy->counted()) {
        wave.hpFactor = keys.number("hp", 0.1F, 20.F).value_or(1);
        wave.armed = keys.flag("armed", true);
    }
    const bool mirror = keys.flag("mirror", false);
    const int repeat = keys.number("repeat", 1, 60).value_or(1);
    if (repeat > 1) keys.require("every");
    const float every = repeat > 1 ? *keys.number("every", 0.1F, 120.F) : 0;
    // Read only for a repeated wave; on a single one `alternate` is rejected, just like `every`.
    const bool alternate = repeat > 1 && keys.flag("alternate", false);

    const std::vector<FlightPath> flights = choreography.flights();
    // The flights are worked out once and reused in each round, while the time moves on: `at` 10
    // with `every` 2 and `repeat` 3 gives waves at 10, 12 and 14.
    for (int round = 0; round < repeat; ++round, wave.at += every) {
        const bool flipped = alternate && round % 2 == 1;
        wave.flights.clear();
        for (const FlightPath& flight : flights) {
            // With `mirror` each round holds both versions, so three flights become six and
            // `alternate` changes nothing. With `alternate` alone, even rounds fly the original
            // and odd ones the mirror image.
            if (mirror || !flipped) wave.flights.push_back(flight);
            if (mirror || flipped) wave.flights.push_back(flight.mirrored());
        }
        level.waves.push_back(wave);
    }
}

}  // namespace

Level parseLevel(const std::string& name, std::string_view text) {
    toml::table file;
    try {
        file = toml::parse(text);
    } catch (const toml::parse_error& error) {
        // Syntax errors are passed on as the same type as errors of content, so a caller has one
        // kind to catch.
        throw LevelError(name, static_cast<int>(error.source().begin.line), error.description());
    }

    Level level{.name = name};
    Keys keys(name, file);
    keys.each("waves", [&](Keys& wave) { readWave(wave, level); });
    keys.each("heal_zones", [&](Keys& zone) {
        zone.require("at");
        level.healZones.push_back({*zone.number("at", 0.F, 600.F), zone.number("x", -4.F, 4.F).value_or(0),
                                   zone.number("speed", 0.5F, 4.F).value_or(1.6F)});
    });
    // A level either ends in a boss or may loop. So `loop` beside a boss is rejected, and so is
    // `boss_at` without one; a missing `loop` is stored as 0.
    if (keys.has("boss")) {
        level.boss = &keys.choice("boss", bossRoster());
        level.bossAt = keys.number("boss_at", 0.F, 600.F);
    } else {
        level.loop = keys.number("loop", 10.F, 600.F).value_or(0);
    }
    keys.finish();
    return level;
}

Level loadLevel(const std::string& name) { return parseLevel(name, engine::content::read("levels/" + name + ".toml")); }

std::vector<std::string> levelNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path file : engine::content::list("levels")) {
        // Other files in the folder are skipped. The stem is the name that `loadLevel` takes.
        if (file.extension() == ".toml") names.push_back(file.stem());
    }
    return names;
}
