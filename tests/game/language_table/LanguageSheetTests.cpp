/*
 * Feeds sheets built in memory to LanguageSheet::Parse and checks the rows or the errors that come
 * back. Good sheets are made from kHeader and Row, whose cells name their own column, so a text
 * that lands in the wrong language shows up at once. Bad sheets are a parameter list that runs
 * through one test body, each differing from a good sheet in one respect. Line numbers start at 1
 * with the header.
 */
#include "tools/lang_table/LanguageSheet.h"

#include <gtest/gtest.h>

#include <string>

using hushvale::LanguageName;
using lang_table::LanguageSheet;

namespace {

const std::string kHeader =
    "key\tc_english\tc_chs\tc_cht\tc_japanese\tc_korean\tc_thai\tc_vietnamese\tc_indonesia\tc_spanish\t"
    "c_portuguese\tc_french\tc_russian\tc_german\n";

// A row whose cells say which column they are in: "<key>/1" ... "<key>/13".
std::string Row(const std::string& key) {
    // Row("You") gives "You", then "You/1" to "You/13", joined by tabs and closed by a newline:
    // fourteen cells, as many as the header has.
    std::string row = key;
    for (int column = 1; column <= 13; ++column) {
        row += "\t" + key + "/" + std::to_string(column);
    }
    return row + "\n";
}

TEST(LanguageSheetTest, PutsEachColumnIntoItsLanguage) {
    const LanguageSheet sheet = LanguageSheet::Parse(kHeader + Row("You"));

    ASSERT_FALSE(sheet.HasErrors());
    ASSERT_EQ(sheet.Rows().language.size(), 1u);
    const auto& row = sheet.Rows().language[0];
    EXPECT_EQ(row.ID, "You");
    // The index starts at 0 and the cell numbers at 1, so language i must hold cell i + 1. This
    // ties the order of kTextLanguages to the column order of the sheet.
    for (std::size_t i = 0; i < hushvale::table::kTextLanguages.size(); ++i) {
        EXPECT_EQ(row.Text(hushvale::table::kTextLanguages[i]), "You/" + std::to_string(i + 1));
    }
}

TEST(LanguageSheetTest, ResolvesEscapesInsideCells) {
    std::string line = "One\\ntwo";
    for (int column = 1; column <= 13; ++column) {
        // The cell holds A, \t, B, \\, n, \n as typed characters. Read from left to right, the
        // double backslash is used up as one escape, so the n after it stays a letter and does not
        // become a line break.
        line += "\tA\\tB\\\\n\\n";
    }
    const LanguageSheet sheet = LanguageSheet::Parse(kHeader + line + "\n");

    ASSERT_FALSE(sheet.HasErrors());
    EXPECT_EQ(sheet.Rows().language[0].ID, "One\ntwo");
    EXPECT_EQ(sheet.Rows().language[0].c_thai, "A\tB\\n\n");
}

TEST(LanguageSheetTest, AcceptsByteOrderMarkWindowsLineEndsAndBlankLines) {
    std::string content;
    // Each "\n" becomes "\r\n", and the extra "\n" after the header makes a blank line. A "\r"
    // left on the line would end up in the last column, which is why c_german is checked below.
    for (const char c : kHeader + "\n" + Row("You") + Row("Level {0}")) {
        content += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    content = "\xEF\xBB\xBF" + content;

    const LanguageSheet sheet = LanguageSheet::Parse(content);

    ASSERT_FALSE(sheet.HasErrors()) << sheet.Errors()[0].message;
    ASSERT_EQ(sheet.Rows().language.size(), 2u);
    EXPECT_EQ(sheet.Rows().language[0].c_german, "You/13");
}

// One faulty sheet: name becomes part of the test's name, line is where the error must be
// reported, and message is a part of the error text, not the whole of it.
struct BadSheet {
    const char* name;
    std::string content;
    std::size_t line;
    const char* message;
};

// GoogleTest finds this by argument lookup and prints the short name for a parameter instead of
// the sheet's content.
void PrintTo(const BadSheet& sheet, std::ostream* out) {
    *out << sheet.name;
}

class BadSheetTest : public ::testing::TestWithParam<BadSheet> {};

TEST_P(BadSheetTest, ReportsTheLineAndTheFault) {
    const LanguageSheet sheet = LanguageSheet::Parse(GetParam().content);

    ASSERT_EQ(sheet.Errors().size(), 1u);
    EXPECT_EQ(sheet.Errors()[0].line, GetParam().line);
    EXPECT_NE(sheet.Errors()[0].message.find(GetParam().message), std::string::npos)
        << sheet.Errors()[0].message;
}

// Thai is the sixth language column, so its cell reads "<key>/6". No other cell of the row
// contains that text, which makes the first match the right one.
std::string WithCell(const std::string& key, const std::string& thaiCell) {
    std::string row = Row(key);
    const std::string thai = key + "/6";
    return row.replace(row.find(thai), thai.size(), thaiCell);
}

// The counts include the key: two cells against fourteen for the missing column, and "You" put
// before a full row makes fifteen. Cutting three characters off Row("You") leaves the leading tab,
// so the key is empty while the count stays right. E0 B8 is a three-byte UTF-8 sequence without
// its last byte, and C0 AF spells "/" in two bytes where one is required. Names may hold just
// letters, digits and underscores, since they become test names.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadSheetTest,
    ::testing::Values(
        BadSheet{"missing_column", kHeader + Row("You") + "Level {0}\tLevel {0}\n", 3, "found 2"},
        BadSheet{"extra_column", kHeader + "You\t" + Row("You"), 2, "found 15"},
        BadSheet{"duplicate_key", kHeader + Row("You") + Row("Go") + Row("You"), 4,
                 "duplicate key \"You\" (first on line 2)"},
        BadSheet{"wrong_header", "key\tc_english\n" + Row("You"), 1, "header"},
        BadSheet{"unknown_escape", kHeader + WithCell("You", "a\\qb"), 2, "c_thai: unknown escape \\q"},
        BadSheet{"trailing_backslash", kHeader + WithCell("You", "ab\\"), 2, "backslash ends the cell"},
        BadSheet{"empty_cell", kHeader + WithCell("You", ""), 2, "empty c_thai"},
        BadSheet{"empty_key", kHeader + Row("You").substr(3), 2, "empty key"},
        BadSheet{"broken_utf8", kHeader + WithCell("You", "\xE0\xB8"), 2, "UTF-8"},
        BadSheet{"overlong_utf8", kHeader + WithCell("You", "\xC0\xAF"), 2, "UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageSheetTest, ReportsEveryFaultOfTheSheet) {
    const LanguageSheet sheet = LanguageSheet::Parse(kHeader + "a\tb\n" + Row("You") + Row("You"));

    ASSERT_EQ(sheet.Errors().size(), 2u);
    EXPECT_EQ(sheet.Errors()[0].line, 2u);
    EXPECT_EQ(sheet.Errors()[1].line, 4u);
}

}  // namespace
