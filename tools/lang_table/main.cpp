// lang_table: builds the binary language table from the authored text sheet.
//   lang_table <texts.tsv> <Config.bytes>
// Faults are printed as file:line: error: ..., and the build fails.

#include "game/data/LanguageTable.h"
#include "game/data/LanguageTableFormat.h"
#include "tools/lang_table/LanguageSheet.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// Gives nullopt only when the file cannot be opened. An empty file gives an empty string, which
// goes on to the parser like any other content. Binary mode keeps the bytes as they are on disk,
// with no line-end translation.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes beside the target and renames, so a failed run never leaves half a table behind.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
    std::error_code error;
    // The error from this call is not looked at, because a bare file name has an empty parent path
    // and needs no folder. When a needed folder could not be made, opening the partial file fails
    // and the flush below reports it.
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // as well as the buffered bytes that reach the disk only now.
        if (!out.flush()) {
            return false;
        }
    }
    // The stream was closed at the end of its block, so the file is complete and no longer open
    // when it takes the target's name.
    std::filesystem::rename(partial, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lang_table <texts.tsv> <Config.bytes>\n";
        // Wrong usage exits with 2; a sheet or file that fails exits with 1.
        return 2;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];

    const std::optional<std::string> content = ReadFile(input);
    if (!content) {
        std::cerr << input.string() << ": error: cannot read the text sheet\n";
        return 1;
    }
    const lang_table::LanguageSheet sheet = lang_table::LanguageSheet::Parse(*content);
    for (const lang_table::SheetError& error : sheet.Errors()) {
        std::cerr << input.string() << ':' << error.line << ": error: " << error.message << '\n';
    }
    // Stopping before the write leaves the table of an earlier run untouched when the sheet has
    // faults.
    if (sheet.HasErrors()) {
        return 1;
    }

    const std::vector<std::byte> table =
        hushvale::LanguageTable::Write(sheet.Rows(), hushvale::table_format::BuildId());
    if (!WriteFileAtomically(output, table)) {
        std::cerr << output.string() << ": error: cannot write the language table\n";
        return 1;
    }
    std::cout << "lang_table: " << sheet.Rows().language.size() << " texts written to " << output.string()
              << '\n';
    return 0;
}
