#pragma once

#include <string>
#include <vector>

namespace cloud {

enum class Type { Int, Float, String };

/// One saved value of the cloud document.
struct Field {
    std::string attribute;
    std::string key;
    Type type;
};

/// The document's values in order. It is read by position, so a new value may only be added at the end.
const std::vector<Field>& fields();

}  // namespace cloud
