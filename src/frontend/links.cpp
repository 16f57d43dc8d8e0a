/*
 * Builds the addresses that the frontend opens, and escapes text for use inside one.
 */
#include "frontend/links.h"

#include "platform/settings.h"

#include <fmt/format.h>

namespace links {

std::string storePage(std::string_view applicationId) { return fmt::format("market://details?id={}", applicationId); }

std::string developerPage() {
    return fmt::format("{}/store/apps/dev?id={}", platform::settings::storeSite, platform::settings::developerId);
}

// The number is a position in videoIds, so reordering that list changes which video a caller
// opens.
std::string video(int number) {
    return fmt::format("{}/watch?v={}", platform::settings::videoSite, platform::settings::videoIds.at(number));
}

std::string EscapeURL(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                std::string_view("-_.~").find(c) != std::string_view::npos;
        // Works byte by byte, so a UTF-8 "é" becomes %C3%A9. The cast keeps bytes above 127 from
        // being formatted as negative numbers where char is signed.
        escaped += unreserved ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace links
