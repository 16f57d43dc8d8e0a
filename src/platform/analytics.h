/*
 * Describes a named event with its parameters and the interface that receives it, so that callers
 * depend on neither the service nor its types.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        // toString treats whatever is not text as the integer, so a third type here needs its own
        // branch there.
        std::variant<std::string, std::int64_t> value;
    };

    std::string name;
    std::vector<Parameter> parameters;

    /// One line, such as `level_up character="Plane_1" level=12`.
    std::string toString() const;
};

/// Takes named events. Nothing comes back.
class Analytics {
public:
    static constexpr const char* parameterLevelName = "level_name";
    static constexpr const char* parameterCharacter = "character";
    static constexpr const char* parameterLevel = "level";
    static constexpr const char* eventLevelUp = "level_up";

    virtual ~Analytics() = default;

    virtual void logEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace platform
