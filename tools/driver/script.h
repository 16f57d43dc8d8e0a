#pragma once

#include "driver/game.h"

#include <iosfwd>

namespace driver {

/// Runs one command a line; docs/testing.md lists them. Throws a Failure that names the first line that fails.
void runScript(Game& game, std::istream& script, std::ostream& output);

}  // namespace driver
