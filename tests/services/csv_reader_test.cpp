/*
 * Checks how CSV text becomes rows of typed cells keyed by the header.
 */
#include "services/csv_reader.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(TextTableFormat, CleansAndTypesEachCell) {
    const std::pair<std::string, CSVReader::Cell> cases[] = {
        {"\"b,c\"", "b,c"s},
        {"\"a\"\"b\"\"\"", "a\"\"b"s},
        {"Line<br>two", "Line\ntwo"s},
        {"A<c>B", "A,B"s},
        {"back\\slash", "backslash"s},
        {" 7 ", 7},
        {"-12", -12},
        {"2147483648", 2147483648.F},
        {"3.5", 3.5F},
        {"100 gems", "100 gems"s},
        {"inf", "inf"s},
        {"-", "-"s},
        {"", ""s},
    };
    for (const auto& [cell, value] : cases) {
        // The cell sits between two others, so one that swallowed or added a separator would spoil
        // After. One past the largest 32-bit integer, 2147483648, becomes a float.
        const auto rows = CSVReader::parse("Key,Text,After\nk," + cell + ",d");
        EXPECT_EQ(rows.at(0).at("Text"), value) << cell;
        EXPECT_EQ(rows.at(0).at("After"), CSVReader::Cell("d"s)) << cell;
    }
}

TEST(TextTableFormat, CountsOnlyLinesThatBeginWithACell) {
    // CRLF, LF CR and a lone CR all separate lines. Cells beyond the header are dropped, and a
    // short line lacks its missing keys.
    const auto rows = CSVReader::parse("A,B\r\n1,x,dropped\r\n\r\n,skipped\n\r2\r3,z\n");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].size(), 2U);
    EXPECT_FALSE(rows[1].contains("B"));
    EXPECT_EQ(rows[2].at("A"), CSVReader::Cell(3));
    EXPECT_TRUE(CSVReader::parse("A,B\n").empty());
    EXPECT_ANY_THROW(CSVReader::Read("no_such_table"));
}
