#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Reads a comma-separated text table: a header line, then one row a line. In a cell, "<br>" is a line break and
/// "<c>" a comma; a cell that holds a comma may also be quoted. Lines whose first cell is empty are skipped.
class CSVReader {
public:
    using Cell = std::variant<int, float, std::string>;
    /// Cells by column header.
    using Row = std::map<std::string, Cell, std::less<>>;

    /// Reads the table texts/<file>.csv of the game's content. Throws when there is none.
    static std::vector<Row> Read(const std::string& file);
    static std::vector<Row> parse(std::string_view text);
};
