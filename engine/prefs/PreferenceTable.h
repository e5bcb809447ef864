#pragma once

#include "engine/prefs/PreferenceBatch.h"
#include "engine/prefs/SqliteStatement.h"
#include "engine/prefs/StoreFault.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

// The key-value table inside one SQLite database: the storage behind PreferenceStore.
// Every error is logged here, where SQLite's message is still at hand.
class PreferenceTable final {
public:
    // What went wrong on open decides what may be done with the file.
    enum class OpenProblem {
        None,
        // The file is not a usable store (not a database, damaged pages, another schema).
        Damaged,
        // The file cannot be opened or written now (missing folder, permissions, locked
        // by another process, disk full); its contents may be fine and must stay as they are.
        Unavailable,
    };
    struct OpenResult {
        std::unique_ptr<PreferenceTable> table;
        OpenProblem problem = OpenProblem::None;
        std::string detail;
        StoreFault fault = StoreFault::None;
    };
    // SQLite's storage classes: stored ints and floats come back widened.
    using StoredValue = std::variant<std::string, std::int64_t, double>;

    // Path in UTF-8, or ":memory:".
    static OpenResult Open(const std::string& path);
    // A table in memory holding what this one holds now; null when it cannot be made.
    std::unique_ptr<PreferenceTable> CopyToMemory() const;
    // For reading what a store holds when it may not be written: never creates or
    // changes a file. A folder that may not be written holds no write-ahead index,
    // so such a file is read as it lies.
    static OpenResult OpenReadOnly(const std::string& path);

    ~PreferenceTable();
    PreferenceTable(const PreferenceTable&) = delete;
    PreferenceTable& operator=(const PreferenceTable&) = delete;

    bool Contains(std::string_view key);
    // A key beginning with `prefix` that holds exactly what `key` holds (value and type).
    std::optional<std::string> FindCopy(std::string_view prefix, std::string_view key);
    // Nothing when the key is absent, unreadable, or holds a value of a foreign type.
    std::optional<StoredValue> Read(std::string_view key);
    // All the writes in one transaction: on failure none of them is kept.
    bool Write(const std::vector<PreferenceBatch::Write>& writes);
    bool Clear();
    // Moves everything committed from the write-ahead log into the database file.
    bool Checkpoint();
    // Why the last failed write failed.
    StoreFault LastFault() const { return m_lastFault; }
    // The file was opened for reading only, or the system let it be read only.
    bool IsReadOnly() const;
    // Of the last error of `database`.
    static StoreFault FaultOf(sqlite3* database);

private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

    enum class Query { Contains, Read, Upsert, Remove, Clear, Copy, FindCopy };
    static constexpr size_t kQueryCount = 7;

    PreferenceTable(std::string path, DatabaseHandle database, std::vector<SqliteStatement> statements);

    static OpenResult Failure(sqlite3* database, std::string_view step);
    static OpenResult OpenWith(const std::string& path, int flags);
    static OpenResult Prepared(const std::string& path, DatabaseHandle database);
    static OpenResult Refuse(sqlite3* database, OpenProblem problem, std::string detail);
    // Nothing when the file is sound.
    static std::optional<OpenResult> CheckIntegrity(sqlite3* database);
    static std::optional<std::vector<SqliteStatement>> PrepareStatements(sqlite3* database);
    SqliteStatement& Statement(Query query);

    bool Store(const std::string& key, PreferenceBatch::Deletion);
    bool Store(const std::string& key, const std::string& value);
    bool Store(const std::string& key, int value);
    bool Store(const std::string& key, float value);
    bool Store(const std::string& key, const PreferenceBatch::CopyOf& source);

    template <typename Body>
    bool InTransaction(Body&& body);
    bool Execute(const char* sql, std::string_view action);
    // Runs a statement that returns no rows, then resets it.
    bool Finish(SqliteStatement& statement, std::string_view action);
    void ReportFailure(std::string_view action);

    std::string m_path;
    DatabaseHandle m_database;
    // After the database, so the statements are finalized before it closes. Indexed by Query.
    std::vector<SqliteStatement> m_statements;
    StoreFault m_lastFault = StoreFault::None;
};

}  // namespace engine
