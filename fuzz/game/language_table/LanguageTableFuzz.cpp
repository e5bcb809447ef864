// Feeds arbitrary bytes to the language table reader, twice: as a whole file (the header
// checks) and as the body of a file with a valid header and checksum (the row reader,
// which the checksum would otherwise shield from almost every input).

#include "engine/core/Log.h"
#include "game/data/DataWriter.h"
#include "game/data/LanguageTable.h"
#include "game/data/LanguageTableFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Every rejected input logs; printing millions of lines would only slow the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    const std::string_view buildId = hushvale::table_format::BuildId();

    const hushvale::LanguageTable asFile = hushvale::LanguageTable::Read(bytes, buildId);
    (void)asFile.GetString(hushvale::LanguageName::c_english, "You");

    const hushvale::LanguageTable asBody =
        hushvale::LanguageTable::Read(hushvale::DataWriter::WithHeader(bytes, buildId), buildId);
    for (const auto& row : asBody.Config().language) {
        (void)asBody.GetString(hushvale::LanguageName::c_thai, row.ID);
    }
    return 0;
}
