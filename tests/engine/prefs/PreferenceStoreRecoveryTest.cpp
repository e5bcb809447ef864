/*
 * Puts a PreferenceStore in front of files it cannot use normally (damaged, locked or impossible
 * to open) and checks what it did about them. Each test prepares the path first, because recovery
 * happens inside the store's constructor. The outcome is then read from the store's origin and
 * fault, the captured log, and the files left in the temporary folder. Damaged files must be moved
 * aside and replaced, while locked or unopenable ones must stay where they are. Inner scopes close
 * a store before its file is rewritten or reopened.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include "support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::ReadBytes;
using test::TempDirectory;
using test::WriteBytes;

constexpr const char* kFileName = "preferences.sqlite";
constexpr size_t kPageSize = 4096;  // SQLite's default

// An archive's "-wal" and "-shm" companions share its name prefix, so they are filtered out and
// one recovery counts as one archive. Directory iteration has no fixed order, so callers must not
// rely on the order of the result.
std::vector<std::filesystem::path> ArchivesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> archives;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(kFileName) + ".corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            archives.push_back(entry.path());
        }
    }
    return archives;
}

// A failed ASSERT leaves only this function, and the calling test carries on. The exec check is an
// EXPECT so that the connection is still closed when the SQL fails.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// The text does not begin with SQLite's header string, so the file is rejected as not being a
// database at all.
void WriteGarbage(const std::filesystem::path& file) {
    WriteBytes(file, "{\"Level\":3, this was never a database");
}

// A real store whose table pages were overwritten, as a failing disk might leave it.
void WriteStoreWithScrambledPages(const std::filesystem::path& file) {
    {
        // The scope closes the store before the bytes are read back, so the file is not altered
        // between the read and the overwrite.
        PreferenceStore store(file);
        // 200 values of 100 bytes make 20,000 bytes before keys and overhead, well above the
        // 12,288 bytes (3 pages) asserted below.
        for (int index = 0; index < 200; ++index) {
            store.SetString("key " + std::to_string(index), std::string(100, 'v'));
        }
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 3 * kPageSize);
    // Overwrites bytes 4096 to 8191, the second page. The first page, with SQLite's header and the
    // schema, stays intact, so the file still looks like a database and the damage shows only when
    // the contents are read.
    bytes.replace(kPageSize, kPageSize, std::string(kPageSize, '\x5a'));
    WriteBytes(file, bytes);
}

// SQLite finds nothing wrong with this file. Only the columns differ from those the store uses, so
// this case checks that a table of the wrong shape counts as damage too.
void WriteForeignDatabase(const std::filesystem::path& file) {
    RunSql(file,
           "CREATE TABLE preferences(name TEXT, score INTEGER); INSERT INTO preferences VALUES('a', 1);");
}

// The name becomes the suffix of the generated test's name, so it may hold only characters
// GoogleTest accepts there. The function must leave a file at the path it is given.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
};

class PreferenceStoreDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    TempDirectory m_directory;
    // Built before the test body runs, so it is in place when the store logs from its constructor.
    CapturingLogSink m_log;
};

TEST_P(PreferenceStoreDamageTest, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    const std::filesystem::path file = m_directory.File(kFileName);
    GetParam().damage(file);
    // Read before the store opens, because afterwards the same path holds the fresh database.
    const std::string damagedBytes = ReadBytes(file);

    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::FreshFileAfterDamage);
        EXPECT_TRUE(store.SetString("after", "recovery"));
    }

    const std::vector<std::filesystem::path> archives = ArchivesIn(m_directory.Path());
    ASSERT_EQ(archives.size(), 1u);
    // Compared with == inside EXPECT_TRUE, so a mismatch does not print whole pages of binary
    // data.
    EXPECT_TRUE(ReadBytes(archives.front()) == damagedBytes) << "the player's broken data is kept as it was";
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "is damaged"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "moved it aside to " + archives.front().string()));

    // Origin::File on the second opening shows that the replacement is a healthy file and that
    // recovery does not run again.
    const PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetOrigin(), PreferenceStore::Origin::File);
    EXPECT_EQ(reopened.GetString("after"), "recovery");
}

INSTANTIATE_TEST_SUITE_P(Damage, PreferenceStoreDamageTest,
                         ::testing::Values(DamageCase{"NotADatabase", WriteGarbage},
                                           DamageCase{"ScrambledPages", WriteStoreWithScrambledPages},
                                           DamageCase{"ForeignTable", WriteForeignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

class PreferenceStoreRecoveryTest : public ::testing::Test {
protected:
    TempDirectory m_directory;
    CapturingLogSink m_log;
};

// A write-ahead log left beside a damaged file belongs to it; replayed into the fresh
// database it would damage that one too.
TEST_F(PreferenceStoreRecoveryTest, WriteAheadLogMovesWithTheDamagedFile) {
    const std::filesystem::path file = m_directory.File(kFileName);
    WriteGarbage(file);
    const std::string logBytes = "write-ahead log of the damaged file";
    // SQLite looks for a database's write-ahead log under the database name plus "-wal", so this
    // file would be taken for the log of whatever database sits at the path.
    WriteBytes(m_directory.File(std::string(kFileName) + "-wal"), logBytes);

    const PreferenceStore store(file);

    ASSERT_EQ(store.GetOrigin(), PreferenceStore::Origin::FreshFileAfterDamage);
    const std::vector<std::filesystem::path> archives = ArchivesIn(m_directory.Path());
    ASSERT_EQ(archives.size(), 1u);
    // The log must take the archive's full name plus "-wal", which keeps the pair matched for
    // SQLite.
    EXPECT_EQ(ReadBytes(archives.front().string() + "-wal"), logBytes);
    // The store is still open and may have a log of its own under this name, so the check is for
    // the old contents and not for the file's absence.
    EXPECT_TRUE(ReadBytes(m_directory.File(std::string(kFileName) + "-wal")).find(logBytes) ==
                std::string::npos);
}

TEST_F(PreferenceStoreRecoveryTest, RepeatedDamageNeverOverwritesAnEarlierArchive) {
    const std::filesystem::path file = m_directory.File(kFileName);
    WriteBytes(file, "first damaged file");
    { const PreferenceStore first(file); }
    // The first store left a fresh database at this path; it is damaged in turn. The two
    // recoveries come moments apart, so their archive names must differ even then.
    WriteBytes(file, "second damaged file");
    { const PreferenceStore second(file); }

    std::vector<std::string> archived;
    for (const std::filesystem::path& archive : ArchivesIn(m_directory.Path())) {
        archived.push_back(ReadBytes(archive));
    }
    EXPECT_THAT(archived, ::testing::UnorderedElementsAre("first damaged file", "second damaged file"));
}

// Waiting for a lock is no sign of damage: moving the file aside would hide a healthy
// save that another process is busy with. The values are still read, and no write
// pretends to succeed.
TEST_F(PreferenceStoreRecoveryTest, LockedFileIsReadButLeftUntouched) {
    const std::filesystem::path file = m_directory.File(kFileName);
    // The table has the shape the store accepts. With other columns the file would count as
    // damaged, as in WriteForeignDatabase, and the lock would not be what is tested.
    RunSql(file,
           "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT;"
           "INSERT INTO preferences VALUES('coins', 7);");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The transaction stays open across both the constructor and the SetInt below, so the store
    // meets the lock when opening and when writing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    PreferenceStore store(file);
    const bool written = store.SetInt("coins", 8);

    // The lock must be gone before the last check, which opens the file again.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::ReadOnly);
    EXPECT_EQ(store.Fault(), StoreFault::Locked);
    // The return value speaks for the file and the getter for this run: the write reports false,
    // yet GetInt answers 8.
    EXPECT_FALSE(written);
    EXPECT_EQ(store.GetInt("coins"), 8) << "this run reads what it wrote";
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "database is locked"));
    EXPECT_TRUE(ArchivesIn(m_directory.Path()).empty());
    // A second store reads the file afresh and finds 7, which proves that the 8 stayed in memory.
    EXPECT_EQ(PreferenceStore(file).GetInt("coins"), 7);
}

// Both paths are relative to the temporary folder, and the blocker is written before the store
// opens.
struct UnopenableCase {
    const char* name;
    const char* blocker;  // written as a file, or nothing
    const char* storePath;
};

class PreferenceStoreUnopenableTest : public ::testing::TestWithParam<UnopenableCase> {
protected:
    TempDirectory m_directory;
    CapturingLogSink m_log;
};

TEST_P(PreferenceStoreUnopenableTest, UnopenablePathIsReportedAndEveryWriteFails) {
    const UnopenableCase& unopenable = GetParam();
    if (unopenable.blocker) {
        WriteBytes(m_directory.File(unopenable.blocker), "not a folder");
    }
    const std::filesystem::path path = m_directory.File(unopenable.storePath);

    PreferenceStore store(path);

    EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::MemoryAfterOpenFailure);
    // The cases fail for different reasons, so only the presence of a fault is checked.
    EXPECT_NE(store.Fault(), StoreFault::None);
    EXPECT_TRUE(
        m_log.Contains(LogSeverity::Error, "Preference store " + path.string() + " could not be opened"));
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "nothing written this run will be kept"));
    EXPECT_FALSE(store.SetInt("coins", 3)) << "a write that cannot be kept must not look kept";
    EXPECT_EQ(store.GetInt("coins"), 3) << "this run reads what it wrote";
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(m_log.Contains(LogSeverity::Warning, "Preferences not saved"));
    EXPECT_TRUE(ArchivesIn(m_directory.Path()).empty());
    if (unopenable.blocker) {
        EXPECT_EQ(ReadBytes(m_directory.File(unopenable.blocker)), "not a folder");
    }
}

// In turn: a plain file stands where the folder should be, the folder does not exist and is not
// created by the store, and the path names the temporary folder itself.
INSTANTIATE_TEST_SUITE_P(Unopenable, PreferenceStoreUnopenableTest,
                         ::testing::Values(UnopenableCase{"FolderIsAFile", "data", "data/preferences.sqlite"},
                                           UnopenableCase{"MissingFolder", nullptr,
                                                          "absent/preferences.sqlite"},
                                           UnopenableCase{"PathIsAFolder", nullptr, "."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreRecoveryTest, EmptyPathRunsInMemoryInsteadOfInATemporaryFile) {
    PreferenceStore store("");
    // The origin is the same as after a failed open, so a caller has one state to test for; the
    // log message tells the cause.
    EXPECT_EQ(store.GetOrigin(), PreferenceStore::Origin::MemoryAfterOpenFailure);
    EXPECT_TRUE(m_log.Contains(LogSeverity::Error, "was given no file path"));
    EXPECT_FALSE(store.Save());
}

}  // namespace
}  // namespace engine
