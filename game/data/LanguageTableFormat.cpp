/*
 * Supplies the build identifier from a compile definition and stops the build when it is absent or
 * not 32 characters long.
 */
#include "game/data/LanguageTableFormat.h"

#ifndef HV_LANGUAGE_TABLE_BUILD_ID
#error "HV_LANGUAGE_TABLE_BUILD_ID must be defined by the build"
#endif

namespace hushvale::table_format {

std::string_view BuildId() {
    static_assert(sizeof(HV_LANGUAGE_TABLE_BUILD_ID) - 1 == kDigestLength,
                  "the language table build identifier must have 32 hex digits");
    return HV_LANGUAGE_TABLE_BUILD_ID;
}

}  // namespace hushvale::table_format
