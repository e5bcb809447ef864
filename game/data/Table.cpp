/*
 * Moves language rows between memory and a tagged record stream, leaving the fields of each row to
 * languageDefine.
 */
#include "game/data/Table.h"

#include "game/data/DataReader.h"
#include "game/data/LanguageTableFormat.h"

#include <cstdint>

namespace hushvale::table {

void Table::Deserialize(Table& table, DataReader& reader) {
    for (int32_t tag = reader.ReadTag(); tag != -1; tag = reader.ReadTag()) {
        if (tag == table_format::kLanguageRowTag) {
            // Rows are appended and filled in place, so rows already in the table stay ahead of
            // the new ones.
            languageDefine& row = table.language.emplace_back();
            languageDefine::Deserialize(row, reader);
        }
    }
}

void Table::Serialize(const Table& table, DataWriter& writer) {
    for (const languageDefine& row : table.language) {
        languageDefine::Serialize(row, writer);
    }
}

}  // namespace hushvale::table
