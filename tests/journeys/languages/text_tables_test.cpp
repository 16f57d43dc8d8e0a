#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <span>

#include "engine/content/content.h"
#include "frontend/texts/text_table.h"

namespace {

/// The blanks to fill and the markup, which a translation has to keep.
std::vector<std::string> machineryOf(const std::string& text) {
    static const std::regex machinery(R"(\{\d\}|<[^>]*>)");
    std::vector<std::string> found(std::sregex_token_iterator(text.begin(), text.end(), machinery), {});
    std::ranges::sort(found);
    return found;
}

/// Languages in our alphabet share names and single words with English; the others only a few abbreviations.
bool mayStayEnglish(const std::string& text, std::string_view language) {
    const bool ownScript = language == "Korean" || language == "Japanese" || language.starts_with("Chinese");
    static const std::regex abbreviation(R"(HP|OK|Lv\.|empty|[^a-zA-Z]*)");
    static const std::regex oneWord(R"([^a-zA-Z]*[a-zA-Z]*[^a-zA-Z]*)");
    return std::regex_match(text, ownScript ? abbreviation : oneWord);
}

}  // namespace

TEST(TextTables, EveryCellIsTranslatedAndKeepsItsBlanksAndMarkup) {
    for (const std::filesystem::path file : engine::content::list("texts")) {
        // There an empty cell says that a language builds its text as English does.
        if (file.stem() == "built_in") continue;
        for (const auto& row : CSVReader::Read(file.stem())) {
            const auto cell = [&](std::string_view column) {
                const auto found = row.find(column);
                return found == row.end() ? "" : std::get<std::string>(found->second);
            };
            const std::string english = cell(languageHeaders.front());
            for (const std::string_view language : std::span(languageHeaders).subspan(1)) {
                SCOPED_TRACE(cell("Key") + " in " + std::string(language));
                const std::string text = cell(language);
                EXPECT_NE(text, "");
                EXPECT_TRUE(text != english || mayStayEnglish(text, language)) << text;
                EXPECT_EQ(machineryOf(text), machineryOf(english));
            }
        }
    }
}
