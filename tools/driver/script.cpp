/*
 * Runs a text script against a game, one command a line. runScript wraps each line in a ScriptLine
 * and looks up its first word in scriptCommands; the function found there takes its arguments from
 * the same ScriptLine, in order, and acts on the game or prints to the output. Bad input is thrown
 * as a Failure from wherever it is noticed, and runScript adds the line's number and text.
 */
#include "driver/script.h"

#include <fmt/format.h>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "driver/flight.h"

namespace driver {
namespace {

/// One line of a script being run: what is left of its words, and what they act on.
class ScriptLine {
public:
    ScriptLine(Game& runningGame, const std::string& text, std::ostream& printed)
        : game(runningGame), output(printed), words_(text) {}

    Game& game;
    std::ostream& output;

    // Skipping blanks sets the end flag when nothing follows, so trailing blanks do not count as
    // an argument.
    bool atEnd() { return (words_ >> std::ws).eof(); }

    std::string word() {
        std::string next;
        if (!(words_ >> next)) throw Failure("an argument is missing");
        return next;
    }

    /// All that is left, blanks within it included.
    std::string rest() {
        // With nothing left, the text stays empty and no error is thrown, so "set" can store an
        // empty string.
        std::string text;
        std::getline(words_ >> std::ws, text);
        // If only such characters are found, the search gives npos, and npos + 1 wraps to 0, which
        // erases everything.
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

    // The parser must return something that tests false on failure and is dereferenced for its
    // value, such as an optional.
    template <class Parser>
    auto parsed(Parser parse, std::string_view expected) {
        const std::string text = word();
        const auto value = parse(text);
        if (!value) throw Failure(fmt::format("expected {}, not '{}'", expected, text));
        return *value;
    }

    float number() { return parsed(parseFloat, "a number"); }
    // Braces guarantee evaluation from left to right, so x is read before y.
    Vec2 point() { return {number(), number()}; }

    float duration() {
        constexpr float longest = 1e7F;
        const float value = number();
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!(value >= 0 && value <= longest)) throw Failure(fmt::format("{} is not a time to wait", value));
        return value;
    }

    template <class T>
    T choice(const std::map<std::string, T>& choices) {
        const std::string text = word();
        const auto found = choices.find(text);
        if (found != choices.end()) return found->second;
        std::string known;
        // The map is sorted, so the message lists the choices in alphabetical order.
        for (const auto& entry : choices) known += (known.empty() ? "" : ", ") + entry.first;
        throw Failure(fmt::format("'{}' is none of {}", text, known));
    }

    bool onOrOff() { return choice<bool>({{"on", true}, {"off", false}}); }

private:
    std::istringstream words_;
};

// The type is given between key and value, as in "set coin int 500", because it decides how the
// value is read and stored. A string takes the rest of the line, inner blanks included.
void setCommand(ScriptLine& line) {
    enum class Type { Int, Float, String };
    const std::string key = line.word();
    switch (line.choice<Type>({{"int", Type::Int}, {"float", Type::Float}, {"string", Type::String}})) {
        case Type::Int: line.game.set(key, line.parsed(parseInt, "a whole number")); break;
        case Type::Float: line.game.set(key, line.number()); break;
        case Type::String: line.game.set(key, line.rest()); break;
    }
}

void savedCommand(ScriptLine& line) {
    const std::string key = line.word();
    const auto& values = line.game.phone.prefs.all();
    const auto found = values.find(key);
    // An unknown key prints the same as an empty string: the key, an equals sign and nothing more.
    line.output << key << '=';
    if (found != values.end())
        std::visit([&](const auto& value) { line.output << fmt::to_string(value); }, found->second);
    line.output << '\n';
}

void dateCommand(ScriptLine& line) {
    // The T joins date and time into one word, since arguments end at a blank.
    const auto parse = [](std::string_view text) { return DateTime::parseExact(text, "yyyy-MM-ddTHH:mm:ss"); };
    line.game.setDate(line.parsed(parse, "YYYY-MM-DDTHH:MM:SS"));
}

void loadCommand(ScriptLine& line) {
    line.game.load(line.choice<Save>(
        {{"fresh", Save::Fresh}, {"early", Save::Early}, {"middle", Save::Middle}, {"late", Save::Late}}));
}

void dragCommand(ScriptLine& line) {
    const Vec2 from = line.point();
    const Vec2 to = line.point();
    line.game.drag(from, to, line.duration());
}

void flyCommand(ScriptLine& line) {
    const auto whole = [&](int last) {
        // Arguments missing at the end count as 0, so "fly 12 1" means level 12, difficulty 1,
        // plane 0 and drone 0. An earlier one cannot be left out.
        const int value = line.atEnd() ? 0 : line.parsed(parseInt, "a whole number");
        if (value < 0 || value > last) throw Failure(fmt::format("{} is not from 0 to {}", value, last));
        return value;
    };
    fly(line.game, {.level = whole(140), .difficulty = whole(2), .plane = whole(7), .drone = whole(7)});
}

void whereCommand(ScriptLine& line) {
    // Moves the origin from the canvas corner to its centre.
    const Vec2 point = engine::localToScreen(line.game.find(line.rest())) - engine::canvasSize / 2.F;
    line.output << fmt::format("{:.0f} {:.0f}\n", point.x, point.y);
}

using ScriptCommand = void (*)(ScriptLine&);

// Doubles as the table of choices for the first word, so an unknown command is answered with a
// list of those known.
const std::map<std::string, ScriptCommand> scriptCommands{
    {"set", setCommand},
    {"load", loadCommand},
    {"date", dateCommand},
    {"seed", [](ScriptLine& line) { line.game.seed(line.parsed(parseInt64, "a whole number")); }},
    {"offline", [](ScriptLine& line) { line.game.offline(line.onOrOff()); }},
    {"autopilot", [](ScriptLine& line) { line.game.pilot.engaged = line.onOrOff(); }},
    {"invulnerable", [](ScriptLine& line) { line.game.pilot.invulnerable = line.onOrOff(); }},
    {"fly", flyCommand},
    {"boot", [](ScriptLine& line) { line.game.boot(); }},
    {"wait", [](ScriptLine& line) { line.game.wait(line.duration()); }},
    {"back", [](ScriptLine& line) { line.game.back(); }},
    {"drag", dragCommand},
    {"tap", [](ScriptLine& line) { line.game.tap(line.rest()); }},
    {"screen", [](ScriptLine& line) { line.output << line.game.screen(); }},
    {"where", whereCommand},
    {"saved", savedCommand},
    {"shot", [](ScriptLine& line) { line.game.shot(line.rest()); }},
};

}  // namespace

void runScript(Game& game, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Blank lines and comments are counted too, so the number agrees with the script as a text
        // editor shows it.
        ++number;
        ScriptLine line(game, text, output);
        // The test for the end must come first: on a blank line the search would find nothing and
        // the index would be out of range.
        if (line.atEnd() || text[text.find_first_not_of(" \t")] == '#') continue;
        try {
            line.choice(scriptCommands)(line);
            // Noticed only after the command has run, so its effect on the game remains.
            if (!line.atEnd()) throw Failure(fmt::format("'{}' is one argument too many", line.word()));
        } catch (const std::exception& error) {
            // Errors of other kinds thrown during a command also become a Failure here, and the
            // rest of the script is not run.
            throw Failure(fmt::format("line {} ({}): {}", number, text, error.what()));
        }
        // Makes a command's output available before the next command starts.
        output.flush();
    }
}

}  // namespace driver
