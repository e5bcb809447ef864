#pragma once

#include "game/data/LanguageDefine.h"

#include <vector>

namespace hushvale::table {

// The language table as stored: its rows in file order.
struct Table {
    std::vector<languageDefine> language;

    // Reads records until the end of the file; records of other tags are skipped.
    // Raises DataReadError when a row runs past the end.
    static void Deserialize(Table& table, DataReader& reader);
    static void Serialize(const Table& table, DataWriter& writer);
};

}  // namespace hushvale::table
