// Runs the lang_table tool the way the build does.

#include "game/data/LanguageTable.h"
#include "game/data/LanguageTableFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDirectory.h"

namespace {

const std::string kHeader =
    "key\tc_english\tc_chs\tc_cht\tc_japanese\tc_korean\tc_thai\tc_vietnamese\tc_indonesia\tc_spanish\t"
    "c_portuguese\tc_french\tc_russian\tc_german\n";
// One cell for the key and thirteen for the languages, in the order of the header. The Thai text
// is the sixth language cell.
const std::string kRow = "You\tYou\t你\t你\tあなた\t나\tคุณ\tBạn\tKamu\tTú\tVocê\tVous\tВы\tDu\n";

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LangTableToolTest : public ::testing::Test {
protected:
    // Runs the tool on a sheet; answers its exit status, with its error output in m_errors.
    int Run(const std::string& sheet) {
        const std::filesystem::path input = m_dir / "texts.tsv";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the sheet before the tool opens it.
        std::ofstream(input, std::ios::binary) << sheet;
        // The quotes keep paths with spaces whole. Standard output is dropped and error output
        // goes to a file, so Run can hand it to the test.
        const std::string command = std::string("\"") + HV_LANG_TABLE_TOOL + "\" \"" + input.string() +
                                    "\" \"" + Output().string() + "\" >/dev/null 2>\"" +
                                    (m_dir / "errors").string() + "\"";
        // Beyond zero for success, the value's encoding depends on the platform, so the tests
        // compare it with zero and nothing else.
        const int status = std::system(command.c_str());
        m_errors = ReadText(m_dir / "errors");
        return status;
    }
    // The fixture does not create the out folder, so the tool has to make it.
    std::filesystem::path Output() const { return m_dir / "out" / "Config.bytes"; }

    // Fresh for each run: other checkouts on the machine may run the same test at once.
    engine::test::TempDirectory m_folder;
    // Initialised from m_folder, so it must stay declared after it.
    const std::filesystem::path m_dir = m_folder.Path();
    std::string m_errors;
};

TEST_F(LangTableToolTest, WritesATableTheGameReads) {
    ASSERT_EQ(Run(kHeader + kRow), 0) << m_errors;

    const std::string bytes = ReadText(Output());
    const hushvale::LanguageTable table = hushvale::LanguageTable::Read(
        std::as_bytes(std::span(bytes.data(), bytes.size())), hushvale::table_format::BuildId());
    EXPECT_EQ(table.GetString(hushvale::LanguageName::c_thai, "You"), "คุณ");
}

TEST_F(LangTableToolTest, FailsWithFileAndLineAndWritesNothing) {
    EXPECT_NE(Run(kHeader + kRow + "\n" + kRow), 0);

    EXPECT_NE(m_errors.find("texts.tsv:4: error: duplicate key \"You\" (first on line 2)"), std::string::npos)
        << m_errors;
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

TEST_F(LangTableToolTest, FailsOnAMissingSheet) {
    // Run would write the sheet first, so the command is put together here with a path that was
    // never created.
    const std::string command = std::string("\"") + HV_LANG_TABLE_TOOL + "\" \"" +
                                (m_dir / "absent.tsv").string() + "\" \"" + Output().string() +
                                "\" 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

}  // namespace
