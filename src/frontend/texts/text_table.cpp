/*
 * Finds a text by row and language, or a row by key, with `cell` as the single way into the rows.
 */
#include "frontend/texts/text_table.h"

#include <fmt/format.h>

#include <stdexcept>

std::string TextTable::text(int row, std::string_view language) const {
    const std::string translated = cell(row, language);
    return translated.empty() ? cell(row, languageHeaders.front()) : translated;
}

std::string TextTable::textOrEmpty(int row, std::string_view language) const {
    const std::string found = text(row, language);
    // Tested after the English fallback, so a blank cell whose English text is "empty" also gives
    // an empty string.
    return found == "empty" ? "" : found;
}

int TextTable::rowOf(std::string_view wanted) const {
    for (int row = 0; row < size(); ++row)
        if (key(row) == wanted) return row;
    throw std::out_of_range(fmt::format("no text has the key '{}'", wanted));
}

std::string TextTable::cell(int row, std::string_view column) const {
    const auto& cells = rows_.at(row);
    const auto found = cells.find(column);
    // An absent column counts as a blank cell, so `text` falls back to English.
    if (found == cells.end()) return {};
    return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}
