/*
 * Swaps the first occurrence of a slot in a text for a value; later repeats stay.
 */
#include "game/data/TextSlots.h"

namespace hushvale {

std::string TextSlots::Fill(std::string text, std::string_view value, std::string_view slot) {
    if (const size_t at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
    return text;
}

}  // namespace hushvale
