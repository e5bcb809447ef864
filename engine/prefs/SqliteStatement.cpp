/*
 * Wraps one compiled SQLite statement and frees it once, through whichever object holds it last.
 * Prepare() compiles the SQL, then a use runs as binds, Step(), column reads on a row, and Reset()
 * before the next binds. The wrapper keeps no error state: Step() passes SQLite's result code
 * straight to the caller.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

std::optional<SqliteStatement> SqliteStatement::Prepare(sqlite3* database, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK) {
        // SQLite leaves the handle null after a failed compile, and finalizing null does nothing.
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    return SqliteStatement(statement);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

// The source is left null, so its destructor finalizes nothing.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // The swap hands this object's old statement to other, whose destructor finalizes it.
    std::swap(m_statement, other.m_statement);
    return *this;
}

void SqliteStatement::BindText(int index, std::string_view text) {
    sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::BindInteger(int index, std::int64_t value) {
    sqlite3_bind_int64(m_statement, index, value);
}

void SqliteStatement::BindReal(int index, double value) {
    sqlite3_bind_double(m_statement, index, value);
}

int SqliteStatement::Step() {
    return sqlite3_step(m_statement);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(m_statement, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // Ask for the text before its length: the order SQLite documents as safe.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int length = sqlite3_column_bytes(m_statement, column);
    // The explicit length keeps text with embedded zero bytes whole; a NULL column becomes an
    // empty string.
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

std::int64_t SqliteStatement::ColumnInteger(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::ColumnReal(int column) const {
    return sqlite3_column_double(m_statement, column);
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_statement);
    // sqlite3_reset keeps the bindings, so they are cleared here to drop pointers to text that may
    // be gone before the next use.
    sqlite3_clear_bindings(m_statement);
}

}  // namespace engine
