#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared SQLite statement. Values are always bound, never spliced into the SQL.
class SqliteStatement final {
public:
    // Nothing when the SQL does not compile against this database (for example a
    // table with other columns); the reason is then in sqlite3_errmsg(database).
    static std::optional<SqliteStatement> Prepare(sqlite3* database, std::string_view sql);

    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Bound text is not copied: it must outlive the step, up to Reset(). Parameter
    // indexes start at 1. A failed bind leaves the parameter NULL, which the table's
    // NOT NULL constraints turn into a failed step.
    void BindText(int index, std::string_view text);
    void BindInteger(int index, std::int64_t value);
    void BindReal(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();

    // Column indexes start at 0; valid only after Step() answered SQLITE_ROW.
    int ColumnType(int column) const;
    std::string ColumnText(int column) const;
    std::int64_t ColumnInteger(int column) const;
    double ColumnReal(int column) const;

    // Must follow every use: a statement left mid-query keeps a read snapshot open,
    // which blocks checkpoints.
    void Reset();

private:
    explicit SqliteStatement(sqlite3_stmt* statement) : m_statement(statement) {}

    sqlite3_stmt* m_statement;
};

}  // namespace engine
