// Checks the texts the game ships: the sheet builds, and every text of every language is
// there and keeps the placeholders and rich-text tags of its key.

#include "game/data/LanguageTable.h"
#include "game/data/LanguageTableFormat.h"
#include "tools/lang_table/LanguageSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

using hushvale::LanguageName;

namespace {

std::string ReadShippedSheet() {
    std::ifstream in(HV_SHIPPED_TEXTS, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "{0}" placeholders and "<color=red>"-style tags, sorted: translations may move them,
// not drop, add or retype them.
std::vector<std::string> Markers(const std::string& text) {
    static const std::regex kMarker(R"(\{\d+\}|<[^<>]*>)");
    std::vector<std::string> markers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMarker); it != std::sregex_iterator();
         ++it) {
        markers.push_back(it->str());
    }
    std::sort(markers.begin(), markers.end());
    return markers;
}

bool HasOuterWhitespace(const std::string& text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    return !text.empty() && (isSpace(text.front()) || isSpace(text.back()));
}

class ShippedTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string content = ReadShippedSheet();
        ASSERT_FALSE(content.empty()) << "cannot read " << HV_SHIPPED_TEXTS;
        const lang_table::LanguageSheet sheet = lang_table::LanguageSheet::Parse(content);
        for (const lang_table::SheetError& error : sheet.Errors()) {
            ADD_FAILURE() << HV_SHIPPED_TEXTS << ":" << error.line << ": " << error.message;
        }
        m_rows = sheet.Rows().language;
        ASSERT_FALSE(m_rows.empty());
        const std::vector<std::byte> file =
            hushvale::LanguageTable::Write(sheet.Rows(), hushvale::table_format::BuildId());
        m_table = hushvale::LanguageTable::Read(file, hushvale::table_format::BuildId());
        ASSERT_EQ(m_table->State(), hushvale::FileState::OK);
    }

    // What the sheet says; every check reads the texts back through the built table.
    std::vector<hushvale::table::languageDefine> m_rows;
    std::optional<hushvale::LanguageTable> m_table;
};

TEST_F(ShippedTextsTest, EveryKeyHasATextInEveryLanguage) {
    for (const auto& row : m_rows) {
        for (const LanguageName language : hushvale::table::kTextLanguages) {
            const auto text = m_table->GetString(language, row.ID);
            ASSERT_TRUE(text.has_value()) << row.ID;
            EXPECT_FALSE(text->empty())
                << row.ID << " / " << hushvale::table::languageDefine::FieldName(language);
        }
    }
}

TEST_F(ShippedTextsTest, TranslationsKeepThePlaceholdersAndTagsOfTheKey) {
    for (const auto& row : m_rows) {
        const std::vector<std::string> expected = Markers(row.ID);
        for (const LanguageName language : hushvale::table::kTextLanguages) {
            const std::string text(m_table->GetString(language, row.ID).value_or(""));
            EXPECT_EQ(Markers(text), expected)
                << row.ID << " / " << hushvale::table::languageDefine::FieldName(language);
        }
    }
}

// Spacing between joined texts belongs to the code that joins them; a stray space in a
// cell is invisible in the sheet and doubles up on screen.
TEST_F(ShippedTextsTest, NoTextStartsOrEndsWithWhitespace) {
    for (const auto& row : m_rows) {
        EXPECT_FALSE(HasOuterWhitespace(row.ID)) << '"' << row.ID << '"';
        for (const LanguageName language : hushvale::table::kTextLanguages) {
            const std::string text(m_table->GetString(language, row.ID).value_or(""));
            EXPECT_FALSE(HasOuterWhitespace(text))
                << row.ID << " / " << hushvale::table::languageDefine::FieldName(language) << ": \"" << text
                << '"';
        }
    }
}

}  // namespace
