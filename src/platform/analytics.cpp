/*
 * Writes an event as one line, its name first and then the parameters in their stored order, with
 * text quoted and numbers bare.
 */
#include "platform/analytics.h"

#include <fmt/format.h>

namespace platform {

std::string AnalyticsEvent::toString() const {
    std::string line = name;
    for (const Parameter& parameter : parameters) {
        const auto* text = std::get_if<std::string>(&parameter.value);
        line += text ? fmt::format(" {}=\"{}\"", parameter.name, *text)
                     : fmt::format(" {}={}", parameter.name, std::get<std::int64_t>(parameter.value));
    }
    return line;
}

}  // namespace platform
