#pragma once

#include "game/data/Table.h"
#include "tools/lang_table/SheetError.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lang_table {

// The authored texts: a UTF-8 sheet of tab-separated values. The first row is the header
// "key", then the thirteen language names in LanguageName order; every other row is a
// key (the English text) and its thirteen texts. Inside a cell, \n is a line break,
// \t a tab and \\ a backslash. Empty lines are skipped.
class LanguageSheet final {
public:
    // Collects every fault instead of stopping at the first, so one build reports them all.
    static LanguageSheet Parse(std::string_view content);

    bool HasErrors() const { return !m_errors.empty(); }
    const std::vector<SheetError>& Errors() const { return m_errors; }
    const hushvale::table::Table& Rows() const { return m_rows; }

private:
    void ParseHeader(std::string_view line);
    void ParseRow(std::size_t lineNumber, std::string_view line);
    // The unescaped cells, or nothing when one is faulty (the fault is recorded).
    std::optional<std::vector<std::string>> ReadCells(std::size_t lineNumber,
                                                      const std::vector<std::string_view>& cells);
    void AddRow(std::size_t lineNumber, std::vector<std::string> texts);
    void AddError(std::size_t lineNumber, std::string message);

    hushvale::table::Table m_rows;
    std::map<std::string, std::size_t, std::less<>> m_lineByKey;
    std::vector<SheetError> m_errors;
};

}  // namespace lang_table
