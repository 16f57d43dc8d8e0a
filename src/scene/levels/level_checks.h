#pragma once

#include <string>
#include <vector>

#include "scene/levels/level.h"

/// Everything about a well-formed level that would keep it from being played to its end, or played fairly. Each line
/// begins with the file's name and a line number.
std::vector<std::string> checkLevel(const Level& level);
