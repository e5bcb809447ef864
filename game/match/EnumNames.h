/*
 * Converts enumeration values to their names and back by a linear search through a per-type table.
 * EnumName and ParseEnum are generic, and both draw their rows from the EnumEntries specialization
 * for the type asked for. Supporting another enumeration takes a declaration here and a table in
 * the source file.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/match/GameEnums.h"

namespace hushvale {

// Member names of the enumerations, for the data that stores them by name
// (configuration, templates, save data, prop keys).
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The general form has no body, so using an enumeration without a table fails at link time instead
// of giving empty names.
template <class E>
std::span<const EnumEntry<E>> EnumEntries();

// "" for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
    // If two rows shared a value, the first would win.
    for (const EnumEntry<E>& entry : EnumEntries<E>()) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// Exact, case-sensitive match; unknown text gives nullopt, which keeps it apart from a real member
// with value 0.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumEntry<E>& entry : EnumEntries<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// Each specialization is declared before other files can use it, as the language requires;
// otherwise the general form could be instantiated first.
template <>
std::span<const EnumEntry<CharactorType>> EnumEntries<CharactorType>();
template <>
std::span<const EnumEntry<GameType>> EnumEntries<GameType>();
template <>
std::span<const EnumEntry<LevelType>> EnumEntries<LevelType>();
template <>
std::span<const EnumEntry<CommonEnum::GameMode>> EnumEntries<CommonEnum::GameMode>();
template <>
std::span<const EnumEntry<GhostAILevel>> EnumEntries<GhostAILevel>();
template <>
std::span<const EnumEntry<GameEvent>> EnumEntries<GameEvent>();
template <>
std::span<const EnumEntry<RoomEventType>> EnumEntries<RoomEventType>();
template <>
std::span<const EnumEntry<DoorDir>> EnumEntries<DoorDir>();
template <>
std::span<const EnumEntry<TileLayer>> EnumEntries<TileLayer>();
template <>
std::span<const EnumEntry<PropType>> EnumEntries<PropType>();
template <>
std::span<const EnumEntry<Techonology>> EnumEntries<Techonology>();
template <>
std::span<const EnumEntry<ShopPropType>> EnumEntries<ShopPropType>();
template <>
std::span<const EnumEntry<PriceType>> EnumEntries<PriceType>();
template <>
std::span<const EnumEntry<AtlasType>> EnumEntries<AtlasType>();
template <>
std::span<const EnumEntry<StoryType>> EnumEntries<StoryType>();
template <>
std::span<const EnumEntry<GhostBufferType>> EnumEntries<GhostBufferType>();
template <>
std::span<const EnumEntry<PetUnlcokType>> EnumEntries<PetUnlcokType>();
template <>
std::span<const EnumEntry<PetItemClickType>> EnumEntries<PetItemClickType>();
template <>
std::span<const EnumEntry<AdVideoSceneName>> EnumEntries<AdVideoSceneName>();
template <>
std::span<const EnumEntry<AdInsertSceneName>> EnumEntries<AdInsertSceneName>();
template <>
std::span<const EnumEntry<LanguageName>> EnumEntries<LanguageName>();

}  // namespace hushvale
