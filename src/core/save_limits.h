#pragma once

#include <string_view>

/// The nearest value that the game itself could have saved under a key.
int withinSaveLimits(std::string_view key, int value);

/// A value can pass its check and still be absurd: a cloud restore saves whatever the copy holds. This brings every
/// saved number within its limits, once, so that no rule has to doubt what it reads.
void mendSavedValues();
