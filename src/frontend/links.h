#pragma once

#include <string>
#include <string_view>

/// The addresses that the game hands to the device.
namespace links {

std::string storePage(std::string_view applicationId);
std::string developerPage();
std::string video(int number);

/// Percent-encodes a query value. A space becomes %20, since mail programs show a "+" as it stands.
std::string EscapeURL(std::string_view url);

}  // namespace links
