/*
 * Turns the bytes of a language file into a table that can be searched by key, and turns a
 * configuration back into such bytes. Read checks the header first, then decodes the body, and
 * builds the key index only once both have succeeded, so a failed table has neither rows nor keys.
 */
#include "game/data/LanguageTable.h"

#include "engine/core/Log.h"
#include "game/data/DataReadError.h"
#include "game/data/DataReader.h"
#include "game/data/DataWriter.h"

namespace hushvale {

LanguageTable LanguageTable::Read(std::span<const std::byte> file, std::string_view expectBuildID) {
    LanguageTable table;
    DataReader reader(file);
    table.m_state = reader.ReadHeader(expectBuildID);
    if (table.m_state == FileState::OK) {
        try {
            table::Table::Deserialize(table.m_config, reader);
        } catch (const DataReadError& error) {
            // The checksum held, so the writer itself was broken: keep nothing of it.
            engine::Log::Warning(std::string("language table body: ") + error.what());
            // Rows decoded before the error are dropped too, so a caller never sees half a table.
            table.m_config = {};
            table.m_state = FileState::InvalidData;
        }
    }
    if (table.m_state != FileState::OK) {
        engine::Log::Error("combine file crack!");
        return table;
    }
    table.IndexRows();
    return table;
}

std::vector<std::byte> LanguageTable::Write(const table::Table& config, std::string_view buildId) {
    // The body is serialised first because the header carries a checksum of the bytes that follow
    // it.
    DataWriter body;
    table::Table::Serialize(config, body);
    return DataWriter::WithHeader(body.Bytes(), buildId);
}

std::optional<std::string_view> LanguageTable::GetString(LanguageName language, std::string_view key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    const auto found = m_rowByKey.find(key);
    if (found == m_rowByKey.end()) {
        engine::Log::Warning(std::string(key) + " 当前语言没有配置");
        return std::nullopt;
    }
    return m_config.language[found->second].Text(language);
}

void LanguageTable::IndexRows() {
    for (std::size_t index = 0; index < m_config.language.size(); ++index) {
        const table::languageDefine& row = m_config.language[index];
        // The index stores row positions, not pointers, so it stays valid when the table is copied
        // or moved. emplace leaves an existing key untouched, which keeps the first row.
        if (m_rowByKey.emplace(row.ID, index).second) {
            continue;
        }
        for (const LanguageName language : table::kTextLanguages) {
            engine::Log::Warning(std::string(table::languageDefine::FieldName(language)) +
                                 "重复添加了语言key值-->key:" + row.ID + ",value:" + row.Text(language));
        }
    }
}

}  // namespace hushvale
