/*
 * Works on a preference store's SQLite table directly. StoredHex and KeysStartingWith read through
 * Query, which opens the file read-only and hands each row to a callback. StoreRaw lets
 * PreferenceStore create the table first, then writes over its own connection.
 */
#include "support/StoreRows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/prefs/PreferenceStore.h"

namespace engine::test {
namespace {

// One statement over the store; `row` sees each result row.
template <typename Bind, typename Row>
void Query(const std::filesystem::path& store, const char* sql, Bind bind, Row row) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // When the store or its table is missing, prepare fails and neither callback runs, so the
    // callers return their empty results.
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK) {
        bind(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

std::string Column(sqlite3_stmt* statement, int column) {
    // Null for an SQL NULL; otherwise the text is valid only until the next step, hence the copy.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace

void StoreRaw(const std::filesystem::path& store, const std::string& key, const std::string& valueSql) {
    std::filesystem::create_directories(store.parent_path());
    // Applying a batch makes the file and its table when absent; the "created" entry stays in the
    // store beside the caller's row.
    ASSERT_TRUE(PreferenceStore(store).Apply(PreferenceBatch().SetInt("created", 1)));
    sqlite3* database = nullptr;
    sqlite3_open(store.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    // The value is pasted in as SQL so that its literal decides the stored type: x'00FF' becomes a
    // blob. The key is bound, so quotes in it do no harm.
    const std::string sql = "INSERT OR REPLACE INTO preferences VALUES(?1, " + valueSql + ")";
    ASSERT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(database);
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

std::string StoredHex(const std::filesystem::path& store, const std::string& key) {
    std::string hex;
    // hex() shows the bytes of a value's text form for numbers: the integer 42 reads as 3432.
    Query(
        store, "SELECT hex(value) FROM preferences WHERE key = ?1",
        [&](sqlite3_stmt* statement) { sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT); },
        [&](sqlite3_stmt* statement) { hex = Column(statement, 0); });
    return hex;
}

std::vector<std::string> KeysStartingWith(const std::filesystem::path& store, const std::string& prefix) {
    std::vector<std::string> keys;
    // Comparing with substr instead of LIKE keeps % and _ literal and the case significant. An
    // empty prefix matches every key.
    Query(
        store, "SELECT key FROM preferences WHERE substr(key, 1, ?1) = ?2 ORDER BY key",
        [&](sqlite3_stmt* statement) {
            sqlite3_bind_int(statement, 1, static_cast<int>(prefix.size()));
            sqlite3_bind_text(statement, 2, prefix.c_str(), -1, SQLITE_TRANSIENT);
        },
        [&](sqlite3_stmt* statement) { keys.push_back(Column(statement, 0)); });
    return keys;
}

}  // namespace engine::test
