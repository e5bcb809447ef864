/*
 * Checks LocalizationMgr: which text it answers for a key, what it does without a usable table,
 * and how a device locale selects a language. The manager keeps its table and language in static
 * state, so the fixture resets it before and after each of its tests. Load hands it the bytes of a
 * table, or nothing, through the same loader callback and records the paths it asks for. The
 * system language test sets environment variables, calls CheckSystemLanguage and counts the change
 * notifications.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/LanguageTable.h"
#include "game/data/LanguageTableFormat.h"
#include "game/data/LocalizationMgr.h"

namespace {

using engine::LogSeverity;
using hushvale::LanguageName;
using hushvale::LocalizationMgr;

// The Thai text is the same for each row, and the languages not set here stay empty.
hushvale::table::languageDefine Row(std::string key, std::string english, std::string chinese) {
    hushvale::table::languageDefine row;
    row.ID = std::move(key);
    row.c_english = std::move(english);
    row.c_chs = std::move(chinese);
    row.c_thai = "ไทย";
    return row;
}

// The rows cover the odd cases as well: "You" appears twice with different texts, and "Ready" has
// no Thai text. The file gets the real build id, since a table made for another build is refused.
std::vector<std::byte> SmallTable() {
    hushvale::table::Table table;
    table.language.push_back(Row("You", "You", "你"));
    table.language.push_back(Row("Level {0}", "Level {0}", "等级{0}"));
    table.language.push_back(Row("You", "Second you", "第二个你"));
    hushvale::table::languageDefine noThai = Row("Ready", "Ready", "准备");
    noThai.c_thai.clear();
    table.language.push_back(noThai);
    return hushvale::LanguageTable::Write(table, hushvale::table_format::BuildId());
}

class LocalizationMgrTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationMgr::Reset(); }
    void TearDown() override { LocalizationMgr::Reset(); }

    // An empty optional stands for a table file that does not exist. The callback keeps its own
    // copy of the bytes, so the argument need not outlive this call.
    void Load(std::optional<std::vector<std::byte>> bytes) {
        LocalizationMgr::InitData([this, bytes](std::string_view path) {
            m_askedPaths.emplace_back(path);
            return bytes;
        });
    }

    engine::CapturingLogSink m_log;
    std::vector<std::string> m_askedPaths;
};

TEST_F(LocalizationMgrTest, AnswersTheCurrentLanguage) {
    Load(SmallTable());
    // The loader is asked once, for a bare name without folder or extension. Finding the file
    // behind that name is the loader's part.
    EXPECT_EQ(m_askedPaths, (std::vector<std::string>{"Config"}));
    // No language has been set since the reset, so this is the language the manager starts with.
    EXPECT_EQ(LocalizationMgr::currentLanguageName(), "c_english");
    EXPECT_EQ(LocalizationMgr::GetString("Level {0}"), "Level {0}");
    LocalizationMgr::SetLanguage(LanguageName::c_chs);
    EXPECT_EQ(LocalizationMgr::currentLanguageName(), "c_chs");
    EXPECT_EQ(LocalizationMgr::GetString("Level {0}"), "等级{0}");
    EXPECT_EQ(LocalizationMgr::GetString("You"), "你") << "the first row of a key wins";
    EXPECT_TRUE(m_log.Contains("c_chs重复添加了语言key值-->key:You,value:第二个你"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Log, "获取配置表语言类型c_thai"));
}

TEST_F(LocalizationMgrTest, MissingTextsAnswerNothing) {
    Load(SmallTable());
    LocalizationMgr::SetLanguage(LanguageName::c_thai);
    EXPECT_EQ(LocalizationMgr::GetString("Ready"), "") << "a row without a Thai field has an empty Thai text";
    EXPECT_EQ(LocalizationMgr::GetString("You"), "ไทย");

    // Loading and the lookups above may have written lines, so the log is emptied before its
    // entries are counted.
    m_log.Clear();
    EXPECT_EQ(LocalizationMgr::GetString(""), "");
    EXPECT_EQ(m_log.Entries().size(), 0u) << "an empty key is not worth a line";
    EXPECT_EQ(LocalizationMgr::GetString("No such key"), "");
    EXPECT_TRUE(m_log.Contains("No such key 当前语言没有配置"));
}

TEST_F(LocalizationMgrTest, DamagedOrMissingTableLoadsNoText) {
    std::vector<std::byte> damaged = SmallTable();
    // One changed bit in the last byte of the body breaks the checksum, so the whole table is
    // refused and not just the last row.
    damaged.back() ^= std::byte{0x20};
    Load(damaged);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "combine file crack!"));
    EXPECT_EQ(LocalizationMgr::GetString("You"), "");

    Load(SmallTable());
    // This proves that a good table is in place. Without it, the empty answer after the failed
    // load could be left over from the damaged table.
    ASSERT_EQ(LocalizationMgr::GetString("You"), "You");
    Load(std::nullopt);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "language table \"Config\" not found"));
    EXPECT_EQ(LocalizationMgr::GetString("You"), "") << "the earlier table is gone too";
}

// An empty shown means that the locale selects no language and the current one stays, which
// differs from falling back to English.
struct LocaleCase {
    const char* language;
    const char* country;
    std::optional<LanguageName> shown;
};

TEST(LocalizationMgrLocale, DeviceLanguageToColumn) {
    // The country matters for Chinese: TW, HK and MO give traditional characters, others
    // simplified. A script in the language, as in "zh-Hant", decides without a country, and both
    // "-" and "_" may separate it. Letter case is ignored. "in" and "iw" are the older codes for
    // Indonesian and Hebrew. Languages without a column, such as "it", fall back to English.
    const LocaleCase cases[] = {
        {"zh", "CN", LanguageName::c_chs},
        {"zh", "", LanguageName::c_chs},
        {"zh", "SG", LanguageName::c_chs},
        {"zh", "TW", LanguageName::c_cht},
        {"zh", "HK", LanguageName::c_cht},
        {"zh", "MO", LanguageName::c_cht},
        {"zh-Hant", "", LanguageName::c_cht},
        {"zh_Hans", "", LanguageName::c_chs},
        {"ja", "JP", LanguageName::c_japanese},
        {"JA", "", LanguageName::c_japanese},
        {"ko", "KR", LanguageName::c_korean},
        {"th", "TH", LanguageName::c_thai},
        {"vi", "VN", LanguageName::c_vietnamese},
        {"id", "ID", LanguageName::c_indonesia},
        {"in", "ID", LanguageName::c_indonesia},
        {"es", "MX", LanguageName::c_spanish},
        {"pt", "BR", LanguageName::c_portuguese},
        {"pt", "PT", LanguageName::c_portuguese},
        {"fr", "CA", LanguageName::c_french},
        {"ru", "RU", LanguageName::c_russian},
        {"he", "IL", std::nullopt},
        {"iw", "", std::nullopt},
        {"de", "DE", LanguageName::c_english},  // German is never chosen by itself
        {"en", "GB", LanguageName::c_english},
        {"it", "IT", LanguageName::c_english},
        {"", "", LanguageName::c_english},
    };
    for (const LocaleCase& c : cases) {
        // The loop goes on after a failed check, so the trace names the locale, for example
        // "zh_TW".
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        EXPECT_EQ(LocalizationMgr::LanguageForLocale(c.language, c.country), c.shown);
    }
}

// The device language as SDL reads it on Linux: from LANG, then LANGUAGE.
class SystemLanguage final {
public:
    // Both variables are saved before either is changed, so that the destructor can put back what
    // the test process started with.
    explicit SystemLanguage(const char* lang) {
        Remember("LANG", m_lang);
        Remember("LANGUAGE", m_language);
        // A LANGUAGE set on the machine that runs the tests could affect the result, so it is
        // removed and LANG alone decides.
        unsetenv("LANGUAGE");
        if (lang) {
            setenv("LANG", lang, 1);
        } else {
            unsetenv("LANG");
        }
    }
    ~SystemLanguage() {
        Restore("LANG", m_lang);
        Restore("LANGUAGE", m_language);
    }
    // A copy would restore the variables a second time, possibly after another object had changed
    // them.
    SystemLanguage(const SystemLanguage&) = delete;
    SystemLanguage& operator=(const SystemLanguage&) = delete;

private:
    static void Remember(const char* name, std::optional<std::string>& value) {
        // An unset variable leaves the optional empty, so Restore can tell it from one set to an
        // empty text. The value is copied because a later setenv may invalidate the pointer from
        // getenv.
        if (const char* current = std::getenv(name)) value = current;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::optional<std::string> m_lang;
    std::optional<std::string> m_language;
};

TEST_F(LocalizationMgrTest, CheckSystemLanguageFollowsTheDevice) {
    int changes = 0;
    // The callback holds changes by reference, so it may run only while this test's body does.
    LocalizationMgr::OnLocalLize.Subscribe([&changes] { ++changes; }).Release();
    {
        // The inner scope limits the changed environment to the one call. The encoding after the
        // dot is not part of the locale, so the log shows fr_FR.
        SystemLanguage device("fr_FR.UTF-8");
        LocalizationMgr::CheckSystemLanguage();
    }
    EXPECT_EQ(LocalizationMgr::CurrentLanguage(), LanguageName::c_french);
    EXPECT_TRUE(m_log.Contains("检测到当前的系统语言是fr_FR"));
    EXPECT_EQ(changes, 1);
    {
        // Hebrew selects no language, so French stays and the count remains 1.
        SystemLanguage device("he_IL.UTF-8");
        LocalizationMgr::CheckSystemLanguage();
    }
    EXPECT_EQ(LocalizationMgr::CurrentLanguage(), LanguageName::c_french) << "Hebrew keeps the language";
    EXPECT_EQ(changes, 1) << "no change, no notification";
    {
        // A null pointer removes LANG, and LANGUAGE is removed as well. The step from French to
        // English is a real change and raises the count to 2.
        SystemLanguage device(nullptr);
        LocalizationMgr::CheckSystemLanguage();
    }
    EXPECT_EQ(LocalizationMgr::CurrentLanguage(), LanguageName::c_english) << "no device language: English";
    EXPECT_EQ(changes, 2);
}

}  // namespace
