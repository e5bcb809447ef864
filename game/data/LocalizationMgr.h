#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/LanguageTable.h"
#include "game/match/GameEnums.h"

namespace hushvale {

// Player-facing text by key (the English text) in the current language. Filled once
// at boot; the language is chosen from the device's at boot and kept for the run.
// Main thread only.
class LocalizationMgr final {
public:
    LocalizationMgr() = delete;

    // A built-in binary resource by path, or nothing when it is absent.
    using ByteSource = std::function<std::optional<std::vector<std::byte>>(std::string_view path)>;

    static constexpr std::string_view kTablePath = "Config";

    // Reads the language table at kTablePath. A missing or damaged table is logged and
    // leaves no text, so every lookup answers nothing.
    static void InitData(const ByteSource& source);
    // The text of the key in the current language; empty for an empty or unknown key
    // (labels bound to a key then show the key itself).
    static std::string GetString(std::string_view key);
    // The text of the key in that language, whichever is current.
    static std::string GetString(LanguageName language, std::string_view key);

    // Picks the language from the device's most preferred one; English when the
    // device names none.
    static void CheckSystemLanguage();
    // The language shown for a device locale ("zh" with "TW"); nothing means the
    // current language stays (Hebrew). Languages without a column, German among
    // them, show English.
    static std::optional<LanguageName> LanguageForLocale(std::string_view language, std::string_view country);
    static void SetLanguage(LanguageName language);
    static LanguageName CurrentLanguage() { return s_current; }
    static std::string_view currentLanguageName();

    // Raised when the language changes; labels re-apply their texts.
    static inline engine::Event<> OnLocalLize;

    // No table, English, no listeners: a fresh run in the same process.
    static void Reset();

private:
    static inline LanguageTable s_table;
    static inline LanguageName s_current = LanguageName::c_english;
};

}  // namespace hushvale
