#pragma once

#include "game/data/FileState.h"
#include "game/data/Table.h"
#include "game/match/GameEnums.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hushvale {

// The loaded language table: texts by key and language. This is the layer under the
// localisation manager; it knows nothing of the current language.
class LanguageTable final {
public:
    // Never raises. A file that fails any check logs "combine file crack!" and gives an
    // empty table, whose lookups all answer nothing.
    static LanguageTable Read(std::span<const std::byte> file, std::string_view expectBuildID);
    static std::vector<std::byte> Write(const table::Table& config, std::string_view buildId);

    FileState State() const { return m_state; }
    const table::Table& Config() const { return m_config; }

    // The text of the key in that language. An empty or unknown key answers nothing;
    // a known key with an empty cell answers the empty text (callers show what they get).
    // The view lives as long as the table.
    std::optional<std::string_view> GetString(LanguageName language, std::string_view key) const;

private:
    // The first row of a key wins; later duplicates are logged and ignored.
    void IndexRows();

    FileState m_state = FileState::InvalidData;
    table::Table m_config;
    std::map<std::string, std::size_t, std::less<>> m_rowByKey;
};

}  // namespace hushvale
