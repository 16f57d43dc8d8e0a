#pragma once

#include "engine/base/date_time.h"
#include "platform/preferences.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The cloud copy of the saved values: `<ROOT><Save name="value" .../></ROOT>`, in the order of fields().
namespace cloud {

/// One value for each of fields().
using Values = std::vector<platform::Preferences::Value>;

/// The document of what is saved on this device.
std::string writeDocument(engine::DateTime moment);

/// Nothing when the text is no such document or any of its values is not of its position's type.
/// An older, shorter document is filled up with "0" to `fillUpTo` attributes.
std::optional<Values> readDocument(std::string_view text, int fillUpTo);

/// Saves the values on this device.
void restore(const Values& values);

}  // namespace cloud
