/*
 * Translates between languages and text through two fixed tables, one from a language to its name
 * and one from a locale to its language. Neither keeps any state.
 */
#include "platform/device.h"

#include <array>
#include <utility>

namespace platform {

// The enum value is the index, so the names must stay in the order of SystemLanguage; a value past
// the end makes at() throw.
std::string_view nameOf(SystemLanguage language) {
    constexpr std::array names{
        "English",  "Korean",     "German",     "Spanish", "French", "ChineseSimplified", "ChineseTraditional",
        "Japanese", "Portuguese", "Indonesian", "Unknown"};
    return names.at(static_cast<std::size_t>(language));
}

SystemLanguage languageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // The first match wins, so the regional Chinese entries must stand before plain "zh", which
    // would otherwise claim "zh_TW" by its language part.
    constexpr std::pair<std::string_view, SystemLanguage> locales[] = {{"zh_TW", ChineseTraditional},
                                                                       {"zh_HK", ChineseTraditional},
                                                                       {"zh_MO", ChineseTraditional},
                                                                       {"zh", ChineseSimplified},
                                                                       {"en", English},
                                                                       {"C", English},
                                                                       {"POSIX", English},
                                                                       {"ko", Korean},
                                                                       {"de", German},
                                                                       {"es", Spanish},
                                                                       {"fr", French},
                                                                       {"ja", Japanese},
                                                                       {"pt", Portuguese},
                                                                       {"id", Indonesian}};

    // Cuts off the encoding or modifier, then the region: "pt_BR.UTF-8" becomes "pt_BR" and then
    // "pt", which gives Portuguese. A name without these marks stays whole, and an empty one ends
    // as Unknown.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view alone = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [name, language] : locales) {
        if (name == withRegion || name == alone) return language;
    }
    return Unknown;
}

}  // namespace platform
