#include "engine/prefs/PreferenceTable.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Long enough to ride out another process's short write (a second game instance),
// short enough that the game does not look frozen.
constexpr int kBusyTimeoutMilliseconds = 2000;

// STRICT with an ANY column keeps each value in the storage class it was written with,
// which is how the typed getters tell a stored int from a stored float or string.
constexpr const char* kCreateTableSql =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT";

// WAL with FULL sync: a commit is on disk when it returns, and a crash or power loss
// at any moment leaves either the old or the new value, never half of one.
constexpr const char* kDurabilitySql = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL";

// In the order of PreferenceTable::Query.
constexpr std::string_view kQuerySql[] = {
    "SELECT 1 FROM preferences WHERE key = ?1",
    "SELECT value FROM preferences WHERE key = ?1",
    "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)",
    "DELETE FROM preferences WHERE key = ?1",
    "DELETE FROM preferences",
    "INSERT OR REPLACE INTO preferences(key, value) SELECT ?1, value FROM preferences WHERE key = ?2",
    "SELECT key FROM preferences WHERE substr(key, 1, length(?1)) = ?1 AND key != ?2 "
    "AND value IS (SELECT value FROM preferences WHERE key = ?2) ORDER BY key LIMIT 1",
};

constexpr int kKeyParameter = 1;
constexpr int kValueParameter = 2;
constexpr int kSourceKeyParameter = 2;
constexpr const char* kMainDatabase = "main";
constexpr int kValueColumn = 0;

PreferenceTable::OpenProblem ProblemOf(int errorCode) {
    switch (errorCode) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        // A plain SQL error while setting up means the file holds something other
        // than our table, such as another program's table of the same name.
        case SQLITE_ERROR:
            return PreferenceTable::OpenProblem::Damaged;
        default:
            return PreferenceTable::OpenProblem::Unavailable;
    }
}

std::string ErrorText(sqlite3* database) {
    std::string text = sqlite3_errmsg(database);
    // The system error says why a file could not be opened or read ("Not a directory",
    // "Permission denied"); for other failures it is stale and would mislead.
    const int errorCode = sqlite3_errcode(database);
    const int systemError = sqlite3_system_errno(database);
    if ((errorCode == SQLITE_CANTOPEN || errorCode == SQLITE_IOERR) && systemError != 0) {
        text += ": " + std::generic_category().message(systemError);
    }
    return text;
}

// An SQLite URI names the file in percent-encoding: '?' and '#' would end the path.
std::string PercentEncoded(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return encoded;
}

std::optional<PreferenceTable::StoredValue> ColumnValue(const SqliteStatement& statement) {
    switch (statement.ColumnType(kValueColumn)) {
        case SQLITE_INTEGER:
            return statement.ColumnInteger(kValueColumn);
        case SQLITE_FLOAT:
            return statement.ColumnReal(kValueColumn);
        case SQLITE_TEXT:
            return statement.ColumnText(kValueColumn);
        default:
            return std::nullopt;
    }
}

}  // namespace

void PreferenceTable::DatabaseCloser::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

PreferenceTable::OpenResult PreferenceTable::Open(const std::string& path) {
    return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

PreferenceTable::OpenResult PreferenceTable::OpenReadOnly(const std::string& path) {
    OpenResult opened = OpenWith(path, SQLITE_OPEN_READONLY);
    if (opened.table || opened.problem == OpenProblem::Damaged) return opened;
    // Immutable: SQLite takes no locks and wants no index file beside it.
    const std::string uri = "file:" + PercentEncoded(path) + "?immutable=1";
    OpenResult immutable = OpenWith(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return immutable.table ? std::move(immutable) : std::move(opened);
}

std::unique_ptr<PreferenceTable> PreferenceTable::CopyToMemory() const {
    OpenResult memory = Open(":memory:");
    if (!memory.table) return nullptr;
    sqlite3* target = memory.table->m_database.get();
    sqlite3_backup* backup = sqlite3_backup_init(target, kMainDatabase, m_database.get(), kMainDatabase);
    if (!backup) return nullptr;
    const int copied = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    // The copy replaced the schema the statements were prepared against: they prepare
    // again by themselves, and the table is there whatever the source held.
    if (copied != SQLITE_DONE || sqlite3_exec(target, kCreateTableSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return nullptr;
    return std::move(memory.table);
}

PreferenceTable::OpenResult PreferenceTable::OpenWith(const std::string& path, int flags) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    DatabaseHandle database(raw);  // a handle comes back even when opening failed
    if (opened != SQLITE_OK) {
        return Failure(raw, "open");
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMilliseconds);
    if (std::optional<OpenResult> refused = CheckIntegrity(raw)) {
        return std::move(*refused);
    }
    // A read-write open of a file the system lets us only read succeeds read-only.
    if (sqlite3_db_readonly(raw, kMainDatabase) == 1) return Prepared(path, std::move(database));
    // The table and the queries come before the switch to WAL, which rewrites the file
    // header: a file that turns out to hold another program's table stays as it was.
    if (sqlite3_exec(raw, kCreateTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Failure(raw, "create the table");
    }
    OpenResult prepared = Prepared(path, std::move(database));
    if (prepared.table && sqlite3_exec(raw, kDurabilitySql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Failure(raw, "set up durable writes");
    }
    return prepared;
}

PreferenceTable::OpenResult PreferenceTable::Prepared(const std::string& path, DatabaseHandle database) {
    sqlite3* raw = database.get();
    std::optional<std::vector<SqliteStatement>> statements = PrepareStatements(raw);
    if (!statements) {
        return Failure(raw, "prepare queries");
    }
    return {std::unique_ptr<PreferenceTable>(
        new PreferenceTable(path, std::move(database), std::move(*statements)))};
}

PreferenceTable::OpenResult PreferenceTable::Failure(sqlite3* database, std::string_view step) {
    if (!database) {
        return {nullptr, OpenProblem::Unavailable, std::string(step) + ": out of memory", StoreFault::Unavailable};
    }
    return Refuse(database, ProblemOf(sqlite3_errcode(database)),
                  std::string(step) + ": " + ErrorText(database));
}

PreferenceTable::OpenResult PreferenceTable::Refuse(sqlite3* database, OpenProblem problem,
                                                    std::string detail) {
    // Closing would checkpoint and then delete the write-ahead log, changing a file we
    // are about to keep for recovery, or one that another process is using.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return {nullptr, problem, std::move(detail), FaultOf(database)};
}

// The database is a few pages, so a full quick check on every start is cheap and
// finds damaged pages now instead of as a failed read in the middle of a game.
std::optional<PreferenceTable::OpenResult> PreferenceTable::CheckIntegrity(sqlite3* database) {
    std::optional<SqliteStatement> check = SqliteStatement::Prepare(database, "PRAGMA quick_check(1)");
    // A file that is no database fails here, but so does one locked by another process:
    // only the error code tells them apart.
    if (!check || check->Step() != SQLITE_ROW) {
        return Failure(database, "check the file");
    }
    std::string verdict = check->ColumnText(0);
    check->Reset();
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
        return Refuse(database, OpenProblem::Damaged, "integrity check: " + verdict);
    }
    return std::nullopt;
}

std::optional<std::vector<SqliteStatement>> PreferenceTable::PrepareStatements(sqlite3* database) {
    static_assert(std::size(kQuerySql) == kQueryCount);
    std::vector<SqliteStatement> statements;
    for (const std::string_view sql : kQuerySql) {
        std::optional<SqliteStatement> statement = SqliteStatement::Prepare(database, sql);
        if (!statement) {
            return std::nullopt;  // at once, while the error is this statement's
        }
        statements.push_back(std::move(*statement));
    }
    return statements;
}

PreferenceTable::PreferenceTable(std::string path, DatabaseHandle database,
                                 std::vector<SqliteStatement> statements)
    : m_path(std::move(path)), m_database(std::move(database)), m_statements(std::move(statements)) {}

PreferenceTable::~PreferenceTable() = default;

SqliteStatement& PreferenceTable::Statement(Query query) {
    return m_statements[static_cast<size_t>(query)];
}

bool PreferenceTable::Contains(std::string_view key) {
    SqliteStatement& statement = Statement(Query::Contains);
    statement.BindText(kKeyParameter, key);
    const int result = statement.Step();
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        ReportFailure("looking up a key");
    }
    statement.Reset();
    return result == SQLITE_ROW;
}

std::optional<std::string> PreferenceTable::FindCopy(std::string_view prefix, std::string_view key) {
    SqliteStatement& statement = Statement(Query::FindCopy);
    statement.BindText(kKeyParameter, prefix);
    statement.BindText(kSourceKeyParameter, key);
    const int result = statement.Step();
    std::optional<std::string> found;
    if (result == SQLITE_ROW) {
        found = statement.ColumnText(0);
    } else if (result != SQLITE_DONE) {
        ReportFailure("looking for a copy");
    }
    statement.Reset();
    return found;
}

std::optional<PreferenceTable::StoredValue> PreferenceTable::Read(std::string_view key) {
    SqliteStatement& statement = Statement(Query::Read);
    statement.BindText(kKeyParameter, key);
    const int result = statement.Step();
    std::optional<StoredValue> value;
    if (result == SQLITE_ROW) {
        value = ColumnValue(statement);
    } else if (result != SQLITE_DONE) {
        ReportFailure("reading a key");
    }
    statement.Reset();
    return value;
}

bool PreferenceTable::Write(const std::vector<PreferenceBatch::Write>& writes) {
    return InTransaction([&] {
        return std::all_of(writes.begin(), writes.end(), [&](const PreferenceBatch::Write& write) {
            return std::visit([&](const auto& value) { return Store(write.key, value); }, write.value);
        });
    });
}

bool PreferenceTable::Clear() {
    return InTransaction([&] { return Finish(Statement(Query::Clear), "deleting all keys"); });
}

bool PreferenceTable::Checkpoint() {
    const int result =
        sqlite3_wal_checkpoint_v2(m_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Busy means another connection is reading; the commits are durable in the log
    // all the same, and SQLite copies them over at a later checkpoint.
    if (result == SQLITE_OK || result == SQLITE_BUSY) {
        return true;
    }
    ReportFailure("saving");
    return false;
}

bool PreferenceTable::Store(const std::string& key, PreferenceBatch::Deletion) {
    SqliteStatement& remove = Statement(Query::Remove);
    remove.BindText(kKeyParameter, key);
    return Finish(remove, "deleting a key");
}

bool PreferenceTable::Store(const std::string& key, const PreferenceBatch::CopyOf& source) {
    SqliteStatement& copy = Statement(Query::Copy);
    copy.BindText(kKeyParameter, key);
    copy.BindText(kSourceKeyParameter, source.key);
    return Finish(copy, "copying a value");
}

bool PreferenceTable::Store(const std::string& key, const std::string& value) {
    SqliteStatement& upsert = Statement(Query::Upsert);
    upsert.BindText(kKeyParameter, key);
    upsert.BindText(kValueParameter, value);
    return Finish(upsert, "writing a string");
}

bool PreferenceTable::Store(const std::string& key, int value) {
    SqliteStatement& upsert = Statement(Query::Upsert);
    upsert.BindText(kKeyParameter, key);
    upsert.BindInteger(kValueParameter, value);
    return Finish(upsert, "writing an int");
}

// SQLite stores NaN as NULL, which the NOT NULL column refuses: a NaN fails the write.
bool PreferenceTable::Store(const std::string& key, float value) {
    SqliteStatement& upsert = Statement(Query::Upsert);
    upsert.BindText(kKeyParameter, key);
    upsert.BindReal(kValueParameter, value);
    return Finish(upsert, "writing a float");
}

template <typename Body>
bool PreferenceTable::InTransaction(Body&& body) {
    // IMMEDIATE takes the write lock up front, so waiting for another writer happens
    // here, under the busy timeout, and never as a deadlock halfway through.
    if (!Execute("BEGIN IMMEDIATE", "starting a write")) {
        return false;
    }
    if (body() && Execute("COMMIT", "committing")) {
        return true;
    }
    // Some errors (disk full, I/O) roll back by themselves.
    if (!sqlite3_get_autocommit(m_database.get())) {
        Execute("ROLLBACK", "rolling back");
    }
    return false;
}

bool PreferenceTable::Execute(const char* sql, std::string_view action) {
    if (sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    ReportFailure(action);
    return false;
}

bool PreferenceTable::Finish(SqliteStatement& statement, std::string_view action) {
    const bool done = statement.Step() == SQLITE_DONE;
    if (!done) {
        ReportFailure(action);  // before the reset, while the message is still SQLite's
    }
    statement.Reset();
    return done;
}

bool PreferenceTable::IsReadOnly() const {
    return sqlite3_db_readonly(m_database.get(), kMainDatabase) == 1;
}

StoreFault PreferenceTable::FaultOf(sqlite3* database) {
    const int errorCode = sqlite3_extended_errcode(database);
    // A failed file operation says why in the system's error.
    if ((errorCode & 0xFF) == SQLITE_IOERR || (errorCode & 0xFF) == SQLITE_CANTOPEN) {
        switch (sqlite3_system_errno(database)) {
            case ENOSPC:
            case EDQUOT: return StoreFault::Full;
            case EROFS:
            case EACCES:
            case EPERM: return StoreFault::ReadOnly;
            default: break;
        }
    }
    switch (errorCode & 0xFF) {  // the primary code of an extended one
        case SQLITE_OK: return StoreFault::None;
        case SQLITE_READONLY:
        case SQLITE_PERM: return StoreFault::ReadOnly;
        case SQLITE_FULL: return StoreFault::Full;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return StoreFault::Locked;
        default: return StoreFault::Unavailable;
    }
}

void PreferenceTable::ReportFailure(std::string_view action) {
    m_lastFault = FaultOf(m_database.get());
    Log::Error("Preference store " + m_path + ": " + std::string(action) +
               " failed: " + ErrorText(m_database.get()));
}

}  // namespace engine
