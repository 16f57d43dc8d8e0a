/*
 * Parses comma-separated text into rows of typed cells. The text is cut into lines and the lines
 * into cells as views of the input, and typedCell then makes an int, a float or a string of each
 * cell it is given. The tags for commas and line breaks are replaced after the splitting, so a
 * comma written as a tag cannot split a cell.
 */
#include "services/csv_reader.h"

#include "engine/content/content.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view TRIM_CHARS = "\"";

/// Blank lines are no rows, so a two-character line break needs no care.
std::vector<std::string_view> csvLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find_first_of("\r\n")) != text.npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);
    return lines;
}

/// Splits at every comma that has an even number of quotes between it and the end of the line.
std::vector<std::string_view> csvCells(std::string_view line) {
    std::vector<std::string_view> cells;
    // In a,"b,c",d the commas have 2, 1 and 0 quotes ahead of them, so the middle one stays inside
    // its cell.
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string_view withoutOuter(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// The search goes on after the inserted text, so a replacement is not itself replaced. The text to
// find must not be empty.
void replaceEvery(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
}

template <class Number>
std::optional<Number> numberInCell(std::string_view text) {
    text = withoutOuter(text, " \t\n");
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.find_first_not_of("0123456789+-.eE") != text.npos) return {};  // "inf" and "nan" are words
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole cell must be used up: read as an int, "1.5" stops at the point and fails. A value
    // too large for int fails too, and typedCell then tries float.
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

CSVReader::Cell typedCell(std::string_view raw) {
    std::string text(withoutOuter(raw, TRIM_CHARS));
    std::erase(text, '\\');
    replaceEvery(text, "<br>", "\n");
    replaceEvery(text, "<c>", ",");
    if (const auto whole = numberInCell<int>(text)) return *whole;

    std::string ungrouped = text;
    // A cell of "1,500" becomes the float 1500, while a text that is no number is returned with
    // its commas.
    if (!text.starts_with(',')) std::erase(ungrouped, ',');
    if (const auto real = numberInCell<float>(ungrouped)) return *real;
    return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& file) {
    return parse(engine::content::read("texts/" + file + ".csv"));
}

std::vector<CSVReader::Row> CSVReader::parse(std::string_view text) {
    const auto lines = csvLines(text);
    const auto headers = csvCells(lines.front());
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto cells = csvCells(lines[i]);
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Cells beyond the headers are dropped, and a short line leaves its last columns out of
        // the row.
        for (std::size_t j = 0; j < std::min(headers.size(), cells.size()); ++j)
            row[std::string(headers[j])] = typedCell(cells[j]);
    }
    return rows;
}
