/*
 * Feeds script text to the driver and checks its output and its failures. The run helper plays one
 * script on the fixture's game. It returns what was printed, or lets the failure through.
 */
#include "driver/script.h"

#include <sstream>

#include "support/journey.h"

using testing::HasSubstr;

class Script : public Journey {
protected:
    std::string run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        driver::runScript(game, script, output);
        return output.str();
    }
};

TEST_F(Script, PlaysAcrossARestartAndPrintsWhatItIsAsked) {
    const std::string output = run(R"(# a comment
load early
set gem int 77
set note string two words
set ControlSensitivity float 1.5
date 2026-01-31T23:59:00
boot
back
screen
boot
saved gem
saved note
saved ControlSensitivity
saved Attend_Date
saved missing
)");
    EXPECT_THAT(output, testing::StartsWith("GS=Exit\nlabel "));
    EXPECT_THAT(output, HasSubstr("\"77\"\n"));
    EXPECT_THAT(output, HasSubstr(" (covered)\n"));
    // No command saves Attend_Date, so it proves that the scripted date reached the game. An
    // unknown key prints as empty.
    EXPECT_THAT(output, testing::EndsWith(
                            "gem=77\nnote=two words\nControlSensitivity=1.5\nAttend_Date=2026-01-31\nmissing=\n"));
}

TEST_F(Script, NamesTheLineThatFails) {
    // The cases share one game and their order matters: back fails before the boot, and the last
    // case needs the game that the one before it left running.
    const std::pair<const char*, const char*> cases[] = {
        {"\ndance", "line 2 (dance): 'dance' is none of"},
        {"set gem int many", "expected a whole number"},
        {"set gem", "an argument is missing"},
        {"seed 1 2", "one argument too many"},
        {"date 2025-02-30T00:00:00", "expected YYYY-MM-DD"},
        {"wait -1", "not a time to wait"},
        {"back", "the game is not running"},
        {"load early\nboot\ntap AccountMenu/CloudSave",
         "line 3 (tap AccountMenu/CloudSave): AccountMenu/CloudSave is not shown"},
        {"back\ntap Options", "Options is covered"}};
    for (const auto& [script, message] : cases) {
        // C++17 lets no lambda capture a structured binding directly, so script is captured under
        // another name.
        const auto running = [&, &text = script] { run(text); };
        EXPECT_THAT(running, testing::ThrowsMessage<driver::Failure>(HasSubstr(message)));
    }
}
