/*
 * Checks the everyday behaviour of PreferenceStore: typed values, fallbacks, deletion, batches,
 * saving and the default path. One table of entries is written by WriteAll and read back by
 * ExpectAll, both using std::visit to choose the setter or getter that fits the value's type.
 * Tests of persistence write to a file in a temporary folder, close the store by leaving a scope
 * and open the file again. Tests that need no file use an in-memory store.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace engine {
namespace {

using test::TempDirectory;

// Inherits from the lambdas and brings their call operators into one overload set, so std::visit
// picks one by the type held. An alternative that no lambda accepts fails to compile. Naming no
// template arguments at the point of use relies on C++20 deduction for aggregates.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

struct Entry {
    std::string key;
    PreferenceBatch::Value value;
};

// Kept clear of the fallbacks ExpectStored reads with, so a lost value cannot pass.
const std::vector<Entry> kEntries = {
    {"text", std::string("hello")},
    {"empty text", std::string()},
    {"save data", std::string(R"({"Level":3,"unlockGhost":{"3":true},"stage":2})")},
    {"unicode 获胜总数", std::string("获胜总数 ü 🙂")},
    {"embedded nul", std::string("before\0after", 12)},
    {"zero", 0},
    {"smallest int", std::numeric_limits<int>::min()},
    {"largest int", std::numeric_limits<int>::max()},
    {"fraction", 0.1f},
    {"huge float", -3.4e38f},
    {"infinity", std::numeric_limits<float>::infinity()},
    {"copy of text", PreferenceBatch::CopyOf{"text"}},
};

// Entries are written in table order, which the last one needs: it copies "text", so that key must
// already be stored. The Deletion handler is there because std::visit must cover each alternative,
// although the table holds no deletion.
void WriteAll(PreferenceStore& store) {
    for (const Entry& entry : kEntries) {
        const bool written =
            std::visit(Overloaded{[&](const std::string& text) { return store.SetString(entry.key, text); },
                                  [&](int number) { return store.SetInt(entry.key, number); },
                                  [&](float number) { return store.SetFloat(entry.key, number); },
                                  [&](PreferenceBatch::Deletion) { return store.DeleteKey(entry.key); },
                                  [&](const PreferenceBatch::CopyOf& from) {
                                      // The copy goes through a batch of one step. After it "copy
                                      // of text" holds "hello", the value written by the first
                                      // entry.
                                      return store.Apply(PreferenceBatch().Copy(from.key, entry.key));
                                  }},
                       entry.value);
        EXPECT_TRUE(written) << entry.key;
    }
}

// A getter answers its fallback both for a missing key and for a value of another type, so one
// comparison checks presence, type and value. A lost 0, for example, would read as -1. Floats are
// compared exactly, so 0.1f must come back without any rounding.
void ExpectStored(const PreferenceStore& store, const std::string& key,
                  const PreferenceBatch::Value& expected) {
    std::visit(
        Overloaded{[&](const std::string& text) { EXPECT_EQ(store.GetString(key, "<absent>"), text) << key; },
                   [&](int number) { EXPECT_EQ(store.GetInt(key, -1), number) << key; },
                   [&](float number) { EXPECT_EQ(store.GetFloat(key, -1.0f), number) << key; },
                   [&](PreferenceBatch::Deletion) { EXPECT_FALSE(store.HasKey(key)) << key; },
                   [&](const PreferenceBatch::CopyOf& from) {
                       // The source is read without the "<absent>" fallback, so two missing keys
                       // do not compare as equal.
                       EXPECT_EQ(store.GetString(key, "<absent>"), store.GetString(from.key)) << key;
                   }},
        expected);
}

void ExpectAll(const PreferenceStore& store) {
    for (const Entry& entry : kEntries) {
        EXPECT_TRUE(store.HasKey(entry.key)) << entry.key;
        ExpectStored(store, entry.key, entry.value);
    }
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Each call names the same file, so a store opened after another has closed sees what that one
    // wrote.
    PreferenceStore OpenFileStore() const { return PreferenceStore(m_directory.File("preferences.sqlite")); }

    TempDirectory m_directory;
    CapturingLogSink m_log;
};

TEST_F(PreferenceStoreTest, ValuesKeepTheirTypesAcrossReopen) {
    {
        PreferenceStore store = OpenFileStore();
        EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::File);
        WriteAll(store);
        // Checked once through the store that wrote the values and again after reopening, which
        // separates a failed write from a failure to persist.
        ExpectAll(store);
    }
    const PreferenceStore reopened = OpenFileStore();
    EXPECT_EQ(reopened.GetOrigin(), PreferenceStore::Origin::File);
    ExpectAll(reopened);
    EXPECT_EQ(m_log.Count(LogSeverity::Error), 0u);
}

TEST_F(PreferenceStoreTest, InMemoryStoreKeepsValuesWithoutTouchingTheDisk) {
    PreferenceStore store = PreferenceStore::InMemory();
    // Alive at the same time as the first store, to show that two in-memory stores share no data.
    const PreferenceStore other = PreferenceStore::InMemory();
    EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::Memory);
    WriteAll(store);
    ExpectAll(store);
    // Save succeeds here although nothing reaches a disk, because this store was asked to live in
    // memory. One that fell back to memory after a failed open answers false.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(other.HasKey("text"));
    // SQLite uses this name for an in-memory database. Treated as an ordinary path, it would leave
    // a file so named in the working directory.
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

TEST_F(PreferenceStoreTest, AbsentKeysAnswerTheFallback) {
    const PreferenceStore store = OpenFileStore();
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
}

TEST_F(PreferenceStoreTest, GettersOfAnotherTypeAnswerTheFallback) {
    PreferenceStore store = PreferenceStore::InMemory();
    store.SetString("string", "42");
    store.SetInt("int", 42);
    store.SetFloat("float", 42.0f);

    // Nothing is converted: the text "42" is not parsed as a number, and the int 42 is not widened
    // to a float.
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "fallback"), "fallback");
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("float", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    // HasKey asks only whether the key exists, whatever type its value has.
    EXPECT_TRUE(store.HasKey("string") && store.HasKey("int") && store.HasKey("float"));
}

TEST_F(PreferenceStoreTest, OverwritingReplacesValueAndType) {
    PreferenceStore store = PreferenceStore::InMemory();
    store.SetInt("volume", 3);
    // A key has one value whatever its type, so the string displaces the int and GetInt falls back
    // to -1.
    store.SetString("volume", "loud");
    EXPECT_EQ(store.GetString("volume"), "loud");
    EXPECT_EQ(store.GetInt("volume", -1), -1);
}

TEST_F(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
    PreferenceStore store = PreferenceStore::InMemory();
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    EXPECT_TRUE(store.DeleteKey("drop"));
    // Deleting a key that was never stored succeeds. The result tells whether the store carried
    // out the request, not whether there was something to remove.
    EXPECT_TRUE(store.DeleteKey("never stored"));
    EXPECT_FALSE(store.HasKey("drop"));
    EXPECT_EQ(store.GetInt("keep"), 1);
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheFileForGood) {
    {
        PreferenceStore store = OpenFileStore();
        WriteAll(store);
        EXPECT_TRUE(store.DeleteAll());
        EXPECT_FALSE(store.HasKey("text"));
    }
    // The reopened store reads from the file, so this catches a DeleteAll that only emptied what
    // the first store held in memory.
    const PreferenceStore reopened = OpenFileStore();
    for (const Entry& entry : kEntries) {
        EXPECT_FALSE(reopened.HasKey(entry.key)) << entry.key;
    }
}

TEST_F(PreferenceStoreTest, BatchAppliesInOrder) {
    PreferenceStore store = PreferenceStore::InMemory();
    store.SetInt("old", 1);
    // "record" is written twice and the later step wins, giving "second". "old" was stored before
    // the batch, so its deletion shows that a batch also acts on earlier data.
    EXPECT_TRUE(store.Apply(PreferenceBatch()
                                .SetString("record", "first")
                                .SetInt("count", 1)
                                .SetString("record", "second")
                                .DeleteKey("old")));
    EXPECT_EQ(store.GetString("record"), "second");
    EXPECT_EQ(store.GetInt("count"), 1);
    EXPECT_FALSE(store.HasKey("old"));
}

TEST_F(PreferenceStoreTest, FailedWriteInBatchKeepsEveryPreviousValue) {
    PreferenceStore store = OpenFileStore();
    store.SetInt("coins", 5);
    // SQLite stores a bound NaN as NULL, which a NOT NULL column refuses, so this value gives a
    // write that fails on demand.
    const float notANumber = std::numeric_limits<float>::quiet_NaN();

    // The failing step sits in the middle. The 9 written before it must be undone, leaving "coins"
    // at 5, and "new" after it must not appear.
    EXPECT_FALSE(store.Apply(
        PreferenceBatch().SetInt("coins", 9).SetFloat("speed", notANumber).SetString("new", "x")));
    EXPECT_FALSE(store.SetFloat("speed", notANumber));

    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_FALSE(store.HasKey("new"));
    EXPECT_FALSE(store.HasKey("speed"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "writing a float failed"));
    // A failed batch that left its transaction open would spoil later writes, so one more write is
    // tried.
    EXPECT_TRUE(store.SetInt("coins", 6)) << "the store stays usable after a refused write";
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreDataNotSql) {
    PreferenceStore store = PreferenceStore::InMemory();
    store.SetInt("other", 1);
    // Pasted into a statement, the quote would end the text literal and the DELETE would empty the
    // table. The "other" row is there to notice that.
    const std::string hostile = "x'); DELETE FROM preferences; --";
    EXPECT_TRUE(store.SetString(hostile, hostile));
    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_EQ(store.GetInt("other"), 1);
}

TEST_F(PreferenceStoreTest, SaveLeavesEverythingInTheDatabaseFileAlone) {
    PreferenceStore store = OpenFileStore();
    store.SetString("save data", std::string(50'000, 'x'));
    EXPECT_TRUE(store.Save());

    // A copy of the one file, as a backup would take it while the game runs.
    const TempDirectory backup;
    // Only the main file is copied while the store is still open. Data still waiting in a separate
    // write-ahead log would be missing from the copy, so Save must have moved it into the file.
    // The 50,000 characters span more than twelve 4096-byte pages.
    std::filesystem::copy_file(m_directory.File("preferences.sqlite"), backup.File("preferences.sqlite"));
    const PreferenceStore copy(backup.File("preferences.sqlite"));
    EXPECT_EQ(copy.GetString("save data").size(), 50'000u);
}

TEST_F(PreferenceStoreTest, DefaultPathIsInTheUserDataFolder) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", m_directory.Path().c_str(), 1);

    const std::optional<std::filesystem::path> path = PreferenceStore::DefaultPath("Test Org", "Test App");

    // The environment belongs to the whole process, so it is restored before the first ASSERT,
    // which could leave the test early. An unset variable is unset again and not left empty.
    if (previous) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, m_directory.Path() / "Test Org" / "Test App" / "preferences.sqlite");
    PreferenceStore store(*path);
    // A store whose folder is missing falls back to memory, so Origin::File also shows that
    // DefaultPath created the folders.
    EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::File);
    EXPECT_TRUE(store.SetInt("opened", 1));
}

}  // namespace
}  // namespace engine
