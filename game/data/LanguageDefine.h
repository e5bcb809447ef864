#pragma once

#include "game/match/GameEnums.h"

#include <array>
#include <string>
#include <string_view>

namespace hushvale {
class DataReader;
class DataWriter;
}  // namespace hushvale

namespace hushvale::table {

// The languages a row holds a text for, in LanguageName order.
inline constexpr std::array<LanguageName, 13> kTextLanguages = {
    LanguageName::c_english,    LanguageName::c_chs,       LanguageName::c_cht,
    LanguageName::c_japanese,   LanguageName::c_korean,    LanguageName::c_thai,
    LanguageName::c_vietnamese, LanguageName::c_indonesia, LanguageName::c_spanish,
    LanguageName::c_portuguese, LanguageName::c_french,    LanguageName::c_russian,
    LanguageName::c_german,
};

// One row of the language table: the key (the English text) and its texts. A field
// missing from the file stays empty.
struct languageDefine {
    std::string ID;
    std::string c_english;
    std::string c_portuguese;
    std::string c_russian;
    std::string c_spanish;
    std::string c_chs;
    std::string c_cht;
    std::string c_japanese;
    std::string c_korean;
    std::string c_thai;
    std::string c_vietnamese;
    std::string c_indonesia;
    std::string c_french;
    std::string c_german;

    const std::string& Text(LanguageName language) const;
    std::string& Text(LanguageName language);
    // The field that holds a language's text is named after the language ("c_chs").
    static std::string_view FieldName(LanguageName language);

    // The reader stands on the row's byte count; unknown fields are skipped.
    static void Deserialize(languageDefine& row, DataReader& reader);
    static void Serialize(const languageDefine& row, DataWriter& writer);
};

}  // namespace hushvale::table
