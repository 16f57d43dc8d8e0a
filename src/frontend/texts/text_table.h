#pragma once

#include "services/csv_reader.h"

#include <array>

/// The column header of each language, by language number.
inline constexpr std::array<std::string_view, 10> languageHeaders{
    "English(US)",          "Korean",   "German",     "Spanish",   "French", "Chinese(Simplified)",
    "Chinese(Traditional)", "Japanese", "Portuguese", "Indonesian"};

/// A table of content/texts: a key and ten languages to a row. A cell left empty shows the English text.
class TextTable {
public:
    TextTable() = default;
    explicit TextTable(const std::string& name) : rows_(CSVReader::Read(name)) {}

    int size() const { return static_cast<int>(rows_.size()); }
    std::string key(int row) const { return cell(row, "Key"); }
    std::string text(int row, std::string_view language) const;
    /// Like `text`, but the word "empty" stands for a text that this language does without.
    std::string textOrEmpty(int row, std::string_view language) const;
    /// Throws std::out_of_range for a key the table lacks.
    int rowOf(std::string_view key) const;

private:
    std::string cell(int row, std::string_view column) const;

    std::vector<CSVReader::Row> rows_;
};
