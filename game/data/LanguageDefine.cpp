/*
 * Maps the text members of a language row in two independent orders: by field number for reading
 * and writing the file, and by LanguageName for lookups from code. Both tables hold member
 * pointers, so one loop or index serves all the texts. Reordering the first changes the meaning of
 * existing files; the second must follow the enum's values.
 */
#include "game/data/LanguageDefine.h"

#include "game/data/DataReader.h"
#include "game/data/DataWriter.h"
#include "game/data/LanguageTableFormat.h"

#include <array>
#include <cstdint>

namespace hushvale::table {
namespace {

using Member = std::string languageDefine::*;

// The field numbers of the file: the order here is the format, not LanguageName's.
constexpr std::array<Member, table_format::kRowFieldCount> kMembersByFieldNumber = {
    &languageDefine::ID,        &languageDefine::c_english,    &languageDefine::c_portuguese,
    &languageDefine::c_russian, &languageDefine::c_spanish,    &languageDefine::c_chs,
    &languageDefine::c_cht,     &languageDefine::c_japanese,   &languageDefine::c_korean,
    &languageDefine::c_thai,    &languageDefine::c_vietnamese, &languageDefine::c_indonesia,
    &languageDefine::c_french,  &languageDefine::c_german,
};

struct TextField {
    std::string_view name;
    Member member;
};

// Indexed by the value of LanguageName.
constexpr std::array<TextField, kTextLanguages.size()> kTextFields = {{
    {"c_english", &languageDefine::c_english},
    {"c_chs", &languageDefine::c_chs},
    {"c_cht", &languageDefine::c_cht},
    {"c_japanese", &languageDefine::c_japanese},
    {"c_korean", &languageDefine::c_korean},
    {"c_thai", &languageDefine::c_thai},
    {"c_vietnamese", &languageDefine::c_vietnamese},
    {"c_indonesia", &languageDefine::c_indonesia},
    {"c_spanish", &languageDefine::c_spanish},
    {"c_portuguese", &languageDefine::c_portuguese},
    {"c_french", &languageDefine::c_french},
    {"c_russian", &languageDefine::c_russian},
    {"c_german", &languageDefine::c_german},
}};

// Uses at(), so a language value outside the table throws std::out_of_range instead of reading
// past its end.
const TextField& FieldOf(LanguageName language) {
    return kTextFields.at(static_cast<std::size_t>(language));
}

// String is kind 6, so field 0 has tag 6 * 65536 = 393216 and field 5, c_chs, has 393221.
int32_t StringFieldTag(std::size_t fieldNumber) {
    return table_format::MakeTag(table_format::FieldKind::String, static_cast<int32_t>(fieldNumber));
}

}  // namespace

const std::string& languageDefine::Text(LanguageName language) const {
    return this->*FieldOf(language).member;
}

std::string& languageDefine::Text(LanguageName language) {
    return this->*FieldOf(language).member;
}

std::string_view languageDefine::FieldName(LanguageName language) {
    return FieldOf(language).name;
}

void languageDefine::Deserialize(languageDefine& row, DataReader& reader) {
    reader.ReadStruct([&row](DataReader& fields) {
        // A tag of -1 ends the row. Fields may come in any order, and one that appears twice keeps
        // its last text.
        for (int32_t tag = fields.ReadTag(); tag != -1; tag = fields.ReadTag()) {
            // Compare before subtracting: a tag from a damaged file may be any int32.
            if (tag >= StringFieldTag(0) && tag < StringFieldTag(kMembersByFieldNumber.size())) {
                row.*kMembersByFieldNumber[static_cast<std::size_t>(tag - StringFieldTag(0))] =
                    fields.ReadString();
            }
        }
    });
}

void languageDefine::Serialize(const languageDefine& row, DataWriter& writer) {
    writer.WriteStruct(table_format::kLanguageRowTag, [&row](DataWriter& fields) {
        // Writes all the fields in number order, empty texts included, each as a tag followed by
        // its string; this mirrors what Deserialize expects.
        for (std::size_t number = 0; number < kMembersByFieldNumber.size(); ++number) {
            fields.WriteInt32(StringFieldTag(number));
            fields.WriteString(row.*kMembersByFieldNumber[number]);
        }
    });
}

}  // namespace hushvale::table
