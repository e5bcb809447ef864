/*
 * Parses a tab-separated sheet of keys and translations into table rows, collecting errors with
 * line numbers instead of stopping at the first. Parse splits the text into lines, sends the first
 * to ParseHeader and the other non-empty ones to ParseRow, which checks encoding and column count
 * before ReadCells unescapes the cells and AddRow stores them. A line adds at most one error, and
 * a faulty row is left out while later ones are still read. kTextLanguages sets the column order
 * for the header, the messages and the stored row.
 */
#include "tools/lang_table/LanguageSheet.h"

#include <algorithm>
#include <array>
#include <optional>

namespace lang_table {
namespace {

using hushvale::table::kTextLanguages;
using hushvale::table::languageDefine;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kKeyColumn = "key";
constexpr std::size_t kColumnCount = 1 + kTextLanguages.size();

// Returns at least one part and keeps empty ones: "a,,b" split at commas gives "a", "" and "b".
// The parts are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string_view ColumnName(std::size_t column) {
    return column == 0 ? kKeyColumn : languageDefine::FieldName(kTextLanguages[column - 1]);
}

std::string ExpectedHeader() {
    std::string header(kKeyColumn);
    for (const hushvale::LanguageName language : kTextLanguages) {
        header += '\t';
        header += languageDefine::FieldName(language);
    }
    return header;
}

// How a UTF-8 sequence announces its length in its first byte, and the smallest value
// that needs that length (anything below is an overlong form).
struct Utf8Lead {
    unsigned char mask;
    unsigned char bits;
    std::size_t length;
    char32_t minimum;
};
constexpr std::array<Utf8Lead, 4> kUtf8Leads = {{
    {0x80, 0x00, 1, 0x0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
}};
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Length of the UTF-8 sequence starting at text[at], or 0 when it is not valid.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The forms differ in their fixed top bits and are tried from short to long. 0xE4 & 0xF0 is
    // 0xE0, the three-byte form; a continuation byte such as 0x80 matches none.
    const auto found = std::find_if(kUtf8Leads.begin(), kUtf8Leads.end(),
                                    [lead](const Utf8Lead& form) { return (lead & form.mask) == form.bits; });
    if (found == kUtf8Leads.end() || text.size() - at < found->length) {
        return 0;
    }
    // Keeps the lead's payload bits, then each following byte adds six: E4 B8 AD gives 0x4, 0x138
    // and finally 0x4E2D.
    char32_t value = lead & static_cast<unsigned char>(~found->mask);
    for (std::size_t i = 1; i < found->length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (next & 0x3F);
    }
    const bool surrogate = value >= kFirstSurrogate && value <= kLastSurrogate;
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused; so is F4 90 80 80,
    // which gives 0x110000.
    return (value < found->minimum || value > kLastCodePoint || surrogate) ? 0 : found->length;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

// Resolves \n, \t and \\; anything else after a backslash is a fault, so a typo such
// as \m never reaches the player as two characters.
std::optional<std::string> Unescape(std::string_view cell, std::string& fault) {
    std::string text;
    text.reserve(cell.size());
    for (std::size_t at = 0; at < cell.size(); ++at) {
        // Going byte by byte works because in valid UTF-8, which ParseRow has checked, a backslash
        // byte is never part of a longer sequence.
        if (cell[at] != '\\') {
            text.push_back(cell[at]);
            continue;
        }
        // Steps onto the character after the backslash so that both are used up together: a\\n
        // becomes a, a backslash and n, not a line break.
        if (++at == cell.size()) {
            fault = "a backslash ends the cell (write \\\\ for a backslash)";
            return std::nullopt;
        }
        switch (cell[at]) {
            case 'n':
                text.push_back('\n');
                break;
            case 't':
                text.push_back('\t');
                break;
            case '\\':
                text.push_back('\\');
                break;
            default:
                fault = std::string("unknown escape \\") + cell[at] + " (use \\n, \\t or \\\\)";
                return std::nullopt;
        }
    }
    return text;
}

}  // namespace

LanguageSheet LanguageSheet::Parse(std::string_view content) {
    LanguageSheet sheet;
    if (content.starts_with(kUtf8ByteOrderMark)) {
        // A byte order mark would otherwise become part of the first column name and fail the
        // header check.
        content.remove_prefix(kUtf8ByteOrderMark.size());
    }
    const std::vector<std::string_view> lines = Split(content, '\n');
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        // Sheets saved on Windows end their lines with \r\n.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Counted from 1 and including skipped blank lines, so it matches what an editor shows.
        const std::size_t lineNumber = index + 1;
        // Split gives one empty line for an empty sheet, so that is reported as a wrong header.
        if (index == 0) {
            sheet.ParseHeader(line);
        } else if (!line.empty()) {
            sheet.ParseRow(lineNumber, line);
        }
    }
    return sheet;
}

void LanguageSheet::ParseHeader(std::string_view line) {
    const std::string expected = ExpectedHeader();
    // The comparison is exact, so order and case matter. After a mismatch the rows are still
    // parsed, against the expected columns.
    if (line != expected) {
        AddError(1, "the header row must name the columns: " + expected);
    }
}

void LanguageSheet::ParseRow(std::size_t lineNumber, std::string_view line) {
    if (!IsValidUtf8(line)) {
        AddError(lineNumber, "the line is not valid UTF-8");
        return;
    }
    const std::vector<std::string_view> cells = Split(line, '\t');
    if (cells.size() != kColumnCount) {
        AddError(lineNumber, "expected " + std::to_string(kColumnCount) + " columns (a key and " +
                                 std::to_string(kColumnCount - 1) + " languages), found " +
                                 std::to_string(cells.size()));
        return;
    }
    std::optional<std::vector<std::string>> texts = ReadCells(lineNumber, cells);
    if (texts) {
        AddRow(lineNumber, std::move(*texts));
    }
}

std::optional<std::vector<std::string>> LanguageSheet::ReadCells(std::size_t lineNumber,
                                                                 const std::vector<std::string_view>& cells) {
    std::vector<std::string> texts;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        std::string fault;
        std::optional<std::string> text = Unescape(cells[column], fault);
        if (!text) {
            AddError(lineNumber, std::string(ColumnName(column)) + ": " + fault);
            return std::nullopt;
        }
        if (text->empty()) {
            AddError(lineNumber, column == 0 ? std::string("empty key")
                                             : "empty " + std::string(ColumnName(column)) +
                                                   " (every language needs a text; copy the English one "
                                                   "until it is translated)");
            // The first bad cell ends the row, so a row of empty cells gives one error, about the
            // key.
            return std::nullopt;
        }
        texts.push_back(std::move(*text));
    }
    return texts;
}

void LanguageSheet::AddRow(std::size_t lineNumber, std::vector<std::string> texts) {
    // Must run before texts[0] is moved below. When the key exists, first points to the earlier
    // entry, whose line goes into the message, and the earlier row is kept. A row refused in
    // ReadCells never gets here, so its key does not count as taken.
    const auto [first, inserted] = m_lineByKey.emplace(texts[0], lineNumber);
    if (!inserted) {
        AddError(lineNumber,
                 "duplicate key \"" + texts[0] + "\" (first on line " + std::to_string(first->second) + ")");
        return;
    }
    languageDefine& row = m_rows.language.emplace_back();
    row.ID = std::move(texts[0]);
    for (std::size_t i = 0; i < kTextLanguages.size(); ++i) {
        // texts[0] is the key, so language i sits at i + 1; the column count checked in ParseRow
        // guarantees that it exists.
        row.Text(kTextLanguages[i]) = std::move(texts[i + 1]);
    }
}

void LanguageSheet::AddError(std::size_t lineNumber, std::string message) {
    m_errors.push_back(SheetError{lineNumber, std::move(message)});
}

}  // namespace lang_table
