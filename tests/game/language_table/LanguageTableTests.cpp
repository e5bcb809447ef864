/*
 * Checks how LanguageTable reads and writes the binary table file, down to single bytes. Files
 * come from two sources: RawBytes lays them out by hand to pin the format itself, and
 * LanguageTable::Write makes them for round trips and for damage to a valid file. FileWithBody
 * puts a correct header and checksum before a hand-made body, so faults inside the body are
 * reached. Damaged files share one test body, which expects a particular FileState, no rows and a
 * logged error. The fixture captures the log, as some outcomes are visible just there.
 */
#include "RawBytes.h"

#include "engine/core/Log.h"
#include "game/data/LanguageTable.h"
#include "game/data/Md5Hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using hushvale::FileState;
using hushvale::LanguageName;
using hushvale::LanguageTable;

namespace {

constexpr std::string_view kBuildId = "0123456789abcdef0123456789abcdef";
constexpr int32_t kRowTag = 655360;          // kind 10 (table list) * 65536 + field 0
// The field number is added to this base: Thai, field 9, gets the tag 393225.
constexpr int32_t kStringFieldTag = 393216;  // kind 6 (string) * 65536 + field number
constexpr int32_t kIdField = 0;
constexpr int32_t kEnglishField = 1;
// Field numbers in the file are not column positions in the sheet: c_chs is field 5 here though it
// is the second text column there. Changing one of these numbers changes the file format.
constexpr int32_t kChsField = 5;
constexpr int32_t kThaiField = 9;
constexpr int32_t kGermanField = 13;

// The layout is the tag "TT", version 4, the build id, the checksum of the body as hex text, then
// the body. Strings carry a four-byte length in front, but the body has none and runs to the end
// of the file. The checksum is taken from the given body, so even a malformed one passes that
// check.
std::vector<std::byte> FileWithBody(const std::vector<std::byte>& body, std::string_view buildId = kBuildId) {
    return RawBytes()
        .String("TT")
        .Int32(4)
        .String(buildId)
        .String(hushvale::Md5Hex(body))
        .Append(body)
        .Bytes();
}

// Writes the tag, the byte length and the text. "Hello" as the id takes 4 + 4 + 5 = 13 bytes.
RawBytes& StringField(RawBytes& row, int32_t field, std::string_view text) {
    return row.Int32(kStringFieldTag + field).String(text);
}

// The length counts the bytes of the row's fields, without the row tag and the length itself. It
// is the limit that the fields of the row must stay within.
RawBytes& AppendRow(RawBytes& body, const RawBytes& row) {
    return body.Int32(kRowTag).Int32(static_cast<int32_t>(row.Bytes().size())).Append(row.Bytes());
}

std::vector<std::byte> AsBytes(std::string_view text) {
    return RawBytes().Text(text).Bytes();
}

// Each text names its column, as in "Hello in c_english", so two swapped columns cannot pass for
// each other in a comparison.
hushvale::table::languageDefine RowWithDistinctTexts(const std::string& key) {
    hushvale::table::languageDefine row;
    row.ID = key;
    for (const LanguageName language : hushvale::table::kTextLanguages) {
        row.Text(language) = key + " in " + std::string(hushvale::table::languageDefine::FieldName(language));
    }
    return row;
}

// The damaged files log errors on purpose, so stderr is silenced while m_log records them. The
// switch is static and outlives the fixture, which is why the destructor has to turn it back on
// for later tests.
class LanguageTableTest : public ::testing::Test {
protected:
    LanguageTableTest() { engine::Log::SetStderrEnabled(false); }
    ~LanguageTableTest() override { engine::Log::SetStderrEnabled(true); }

    engine::CapturingLogSink m_log;
};

TEST(Md5HexTest, MatchesTheReferenceDigests) {
    // The digests are lower-case hex text of 32 characters. Input without bytes must work too,
    // since a table without rows has an empty body.
    EXPECT_EQ(hushvale::Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hushvale::Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(LanguageTableTest, ReadsAHandBuiltFileByFieldNumber) {
    // Just five fields are written, and their numbers have gaps. Reading by position instead of by
    // number would put the Thai and German texts into the wrong columns.
    RawBytes row;
    StringField(row, kIdField, "Hello");
    StringField(row, kEnglishField, "Hello");
    StringField(row, kChsField, "你好");
    StringField(row, kThaiField, "สวัสดี");
    StringField(row, kGermanField, "Hallo");
    RawBytes body;
    AppendRow(body, row);

    // The file's bytes are a temporary that is gone after this statement, so the lookups below
    // need texts held by the table itself.
    const LanguageTable table = LanguageTable::Read(FileWithBody(body.Bytes()), kBuildId);

    ASSERT_EQ(table.State(), FileState::OK);
    EXPECT_EQ(table.GetString(LanguageName::c_english, "Hello"), "Hello");
    EXPECT_EQ(table.GetString(LanguageName::c_chs, "Hello"), "你好");
    EXPECT_EQ(table.GetString(LanguageName::c_thai, "Hello"), "สวัสดี");
    EXPECT_EQ(table.GetString(LanguageName::c_german, "Hello"), "Hallo");
    EXPECT_FALSE(m_log.Contains("combine file crack!"));
}

TEST_F(LanguageTableTest, RoundTripKeepsEveryRowAndLanguage) {
    hushvale::table::Table config;
    config.language.push_back(RowWithDistinctTexts("Level {0}"));
    // The key holds real line breaks and a real tab next to a typed backslash and n. The binary
    // file stores lengths and needs no escapes, so each must come back as it went in.
    config.language.push_back(RowWithDistinctTexts("Two\nlines\tand a tab, a \\n kept as typed"));
    config.language.push_back(RowWithDistinctTexts("Не хватает монет — 金币不足"));

    const LanguageTable table = LanguageTable::Read(LanguageTable::Write(config, kBuildId), kBuildId);

    ASSERT_EQ(table.State(), FileState::OK);
    ASSERT_EQ(table.Config().language.size(), config.language.size());
    // The lookups use the rows of the source table as the reference, so a lost row, a changed key
    // or a text in the wrong language fails with the key and column named.
    for (const hushvale::table::languageDefine& row : config.language) {
        for (const LanguageName language : hushvale::table::kTextLanguages) {
            EXPECT_EQ(table.GetString(language, row.ID), row.Text(language))
                << row.ID << " / " << hushvale::table::languageDefine::FieldName(language);
        }
    }
}

TEST_F(LanguageTableTest, AnEmptyTableRoundTrips) {
    const LanguageTable table = LanguageTable::Read(LanguageTable::Write({}, kBuildId), kBuildId);
    EXPECT_EQ(table.State(), FileState::OK);
    EXPECT_TRUE(table.Config().language.empty());
}

// One file that must be refused: name may contain spaces, which CaseName replaces, and expected is
// the state of the check that has to catch it.
struct DamagedFile {
    const char* name;
    std::vector<std::byte> bytes;
    FileState expected;
};

void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

// GoogleTest takes letters, digits and underscores in a parameter name, so "three bytes" becomes
// "three_bytes".
std::string CaseName(const ::testing::TestParamInfo<DamagedFile>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// LanguageTableTest already derives from testing::Test. WithParamInterface adds the parameter
// alone, where TestWithParam would bring in a second Test base.
class DamagedFileTest : public LanguageTableTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsRejectedWithItsStateAndLoadsNothing) {
    const LanguageTable table = LanguageTable::Read(GetParam().bytes, kBuildId);

    EXPECT_EQ(table.State(), GetParam().expected);
    // A refused file must leave nothing half loaded: no rows, and a lookup that answers no value
    // rather than an empty text.
    EXPECT_TRUE(table.Config().language.empty());
    EXPECT_EQ(table.GetString(LanguageName::c_english, "Hello"), std::nullopt);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Error, "combine file crack!"));
}

std::vector<std::byte> ValidFile() {
    hushvale::table::Table config;
    config.language.push_back(RowWithDistinctTexts("Hello"));
    return LanguageTable::Write(config, kBuildId);
}

std::vector<std::byte> WithLastByteChanged() {
    std::vector<std::byte> file = ValidFile();
    // Flipping one bit guarantees a different byte. The last byte belongs to the body, so the
    // header stays valid and the checksum no longer matches.
    file.back() ^= std::byte{0x01};
    return file;
}

// The size must not exceed that of the valid file, because resize would then add zero bytes
// instead of cutting.
std::vector<std::byte> Truncated(std::size_t size) {
    std::vector<std::byte> file = ValidFile();
    file.resize(size);
    return file;
}

// The chained RawBytes calls return a reference to a temporary, and taking the argument by value
// copies it. The result has the right build id and checksum, so the outcome depends on the body.
std::vector<std::byte> Body(RawBytes body) {
    return FileWithBody(body.Bytes());
}

// The cases follow the order of the header: tag, version, build id, checksum. Each file is correct
// up to the part it tests, so the state shows which check stopped it. Three bytes cannot hold the
// four-byte tag length, and five bytes hold the length 2 but one letter of the tag. The lengths 1
// << 30 and -2 must be refused before they are used as a size.
INSTANTIATE_TEST_SUITE_P(
    Header, DamagedFileTest,
    ::testing::Values(
        DamagedFile{"empty", {}, FileState::InvalidTag},
        DamagedFile{"three bytes", Truncated(3), FileState::InvalidTag},
        DamagedFile{"tag cut short", Truncated(5), FileState::InvalidTag},
        DamagedFile{"wrong tag", RawBytes().String("TX").Int32(4).Bytes(), FileState::InvalidTag},
        DamagedFile{"tag length past the end", RawBytes().Int32(1 << 30).Text("TT").Bytes(),
                    FileState::InvalidTag},
        DamagedFile{"negative tag length", RawBytes().Int32(-2).Text("TT").Bytes(), FileState::InvalidTag},
        DamagedFile{"version 3", RawBytes().String("TT").Int32(3).String(kBuildId).Bytes(),
                    FileState::InvalidVersion},
        DamagedFile{"no version", RawBytes().String("TT").Bytes(), FileState::InvalidVersion},
        DamagedFile{"other build", FileWithBody({}, "ffffffffffffffffffffffffffffffff"),
                    FileState::InvalidType},
        DamagedFile{"no build id", RawBytes().String("TT").Int32(4).Bytes(), FileState::InvalidType},
        DamagedFile{"no checksum", RawBytes().String("TT").Int32(4).String(kBuildId).Bytes(),
                    FileState::InvalidData},
        DamagedFile{"last byte changed", WithLastByteChanged(), FileState::InvalidData},
        DamagedFile{"body cut off", Truncated(ValidFile().size() - 1), FileState::InvalidData}),
    CaseName);

// These pass the checksum, so only the body checks stand between them and a bad read.
INSTANTIATE_TEST_SUITE_P(
    Body, DamagedFileTest,
    ::testing::Values(
        DamagedFile{"row length past the end", Body(RawBytes().Int32(kRowTag).Int32(100).Int32(0)),
                    FileState::InvalidData},
        DamagedFile{"negative row length", Body(RawBytes().Int32(kRowTag).Int32(-1)), FileState::InvalidData},
        DamagedFile{"row tag without a length", Body(RawBytes().Int32(kRowTag).Text("ab")),
                    FileState::InvalidData},
        // The string's 50 bytes exist in the file but not in its row: the row limit must hold.
        DamagedFile{"string past its row",
                    Body(RawBytes()
                             .Int32(kRowTag)
                             .Int32(8)
                             .Int32(kStringFieldTag)
                             .Int32(50)
                             .Int32(kRowTag)
                             .Int32(100)
                             .Text(std::string(50, 'x'))),
                    FileState::InvalidData},
        DamagedFile{"negative string length",
                    Body(RawBytes().Int32(kRowTag).Int32(8).Int32(kStringFieldTag).Int32(-5)),
                    FileState::InvalidData},
        DamagedFile{"string length cut off",
                    Body(RawBytes().Int32(kRowTag).Int32(6).Int32(kStringFieldTag).Text("ab")),
                    FileState::InvalidData}),
    CaseName);

TEST_F(LanguageTableTest, AnEmptyExpectedBuildIdAcceptsAnyBuild) {
    const LanguageTable table = LanguageTable::Read(FileWithBody({}, "ffffffffffffffffffffffffffffffff"), "");
    EXPECT_EQ(table.State(), FileState::OK);
}

TEST_F(LanguageTableTest, SkipsUnknownTagsAndTrailingBytes) {
    RawBytes row;
    // An unknown tag is passed over as four bytes, with no length or content to skip. The next tag
    // therefore has to follow at once, as the id field does here.
    row.Int32(12345);  // unknown field tag: the next four bytes are read as a tag
    StringField(row, kIdField, "Hello");
    // This is tag 393230, one past German at 13. It has the string kind but must not be taken for
    // a field, or the English tag behind it would be read as a string length.
    row.Int32(kStringFieldTag + 14);  // field number past the row's fields
    StringField(row, kEnglishField, "Hi");
    RawBytes body;
    body.Int32(777);  // unknown record tag
    AppendRow(body, row);
    body.Text("xy");  // fewer than four bytes end the body

    const LanguageTable table = LanguageTable::Read(FileWithBody(body.Bytes()), kBuildId);

    ASSERT_EQ(table.State(), FileState::OK);
    ASSERT_EQ(table.Config().language.size(), 1u);
    EXPECT_EQ(table.GetString(LanguageName::c_english, "Hello"), "Hi");
}

TEST_F(LanguageTableTest, AMissingCellIsAnEmptyTextButAMissingKeyIsNothing) {
    RawBytes row;
    StringField(row, kIdField, "Hello");
    // The row has an id and an English text and no other field. A lookup must tell a row without a
    // Thai text, which answers an empty text, from a key that has no row.
    StringField(row, kEnglishField, "Hello");
    RawBytes body;
    AppendRow(body, row);

    const LanguageTable table = LanguageTable::Read(FileWithBody(body.Bytes()), kBuildId);

    EXPECT_EQ(table.GetString(LanguageName::c_thai, "Hello"), "");
    EXPECT_EQ(table.GetString(LanguageName::c_english, ""), std::nullopt);
    EXPECT_EQ(table.GetString(LanguageName::c_english, "Goodbye"), std::nullopt);
    EXPECT_TRUE(m_log.Contains("Goodbye 当前语言没有配置"));
}

TEST_F(LanguageTableTest, TheFirstRowOfADuplicateKeyWins) {
    hushvale::table::Table config;
    config.language.push_back(RowWithDistinctTexts("Hello"));
    hushvale::table::languageDefine duplicate = RowWithDistinctTexts("Hello");
    // Just the English text differs from the first row, so the message for c_english shows which
    // value was turned down.
    duplicate.c_english = "second";
    config.language.push_back(duplicate);

    const LanguageTable table = LanguageTable::Read(LanguageTable::Write(config, kBuildId), kBuildId);

    EXPECT_EQ(table.GetString(LanguageName::c_english, "Hello"), "Hello in c_english");
    EXPECT_TRUE(m_log.Contains("c_english重复添加了语言key值-->key:Hello,value:second"));
}

}  // namespace
