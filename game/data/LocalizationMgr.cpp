/*
 * Keeps one loaded text table and one current language in static state and answers text lookups
 * from them. InitData fills the table from a caller's byte source, and CheckSystemLanguage maps
 * the device locale to a language and passes it to SetLanguage, which tells listeners. Loading
 * raises no event, so text fetched before InitData has to be fetched again by its owner.
 */
#include "game/data/LocalizationMgr.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "engine/core/Log.h"
#include "game/data/LanguageDefine.h"
#include "game/data/LanguageTableFormat.h"
#include "game/match/EnumNames.h"

namespace hushvale {
namespace {

struct LocaleLanguage {
    std::string_view code;  // ISO 639-1, lower case
    // Nothing here means the locale is recognised but the current language must stay, unlike a
    // code missing from the list, which gives English.
    std::optional<LanguageName> language;
};

// Device languages with a column of their own; "in" and "iw" are the old codes some
// systems still report. Hebrew keeps whatever was chosen before.
constexpr std::array<LocaleLanguage, 13> kLocaleLanguages{{
    {"zh", LanguageName::c_chs},
    {"ja", LanguageName::c_japanese},
    {"ko", LanguageName::c_korean},
    {"th", LanguageName::c_thai},
    {"vi", LanguageName::c_vietnamese},
    {"id", LanguageName::c_indonesia},
    {"in", LanguageName::c_indonesia},
    {"es", LanguageName::c_spanish},
    {"pt", LanguageName::c_portuguese},
    {"fr", LanguageName::c_french},
    {"ru", LanguageName::c_russian},
    {"he", std::nullopt},
    {"iw", std::nullopt},
}};

// Regions that write Chinese in traditional characters.
constexpr std::array<std::string_view, 3> kTraditionalChineseRegions{"tw", "hk", "mo"};
constexpr std::string_view kTraditionalScript = "hant";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "zh-Hant" and "zh_TW" both name traditional Chinese.
bool IsTraditionalChinese(std::string_view languageRest, std::string_view country) {
    return languageRest.find(kTraditionalScript) != std::string_view::npos ||
           std::find(kTraditionalChineseRegions.begin(), kTraditionalChineseRegions.end(), country) !=
               kTraditionalChineseRegions.end();
}

std::string LocaleText(const SDL_Locale* locale) {
    if (!locale || !locale->language) return "none";
    std::string text = locale->language;
    if (locale->country) text += std::string("_") + locale->country;
    return text;
}

}  // namespace

void LocalizationMgr::InitData(const ByteSource& source) {
    const std::optional<std::vector<std::byte>> bytes = source ? source(kTablePath) : std::nullopt;
    if (!bytes) {
        engine::Log::Error("language table \"" + std::string(kTablePath) + "\" not found: no text is loaded");
        // Drops a table loaded earlier too, so after a failed load lookups give empty texts, not
        // old ones.
        s_table = LanguageTable{};
        return;
    }
    s_table = LanguageTable::Read(*bytes, table_format::BuildId());
    if (s_table.Config().language.empty()) return;
    for (const LanguageName language : table::kTextLanguages) {
        engine::Log::Info("获取配置表语言类型" + std::string(EnumName(language)));
    }
}

std::string LocalizationMgr::GetString(std::string_view key) {
    return GetString(s_current, key);
}

std::string LocalizationMgr::GetString(LanguageName language, std::string_view key) {
    // An unknown key and an empty cell both come out as an empty string here. The result is a
    // copy, so it stays valid when InitData or Reset replaces the table.
    return std::string(s_table.GetString(language, key).value_or(std::string_view{}));
}

void LocalizationMgr::CheckSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL ends the list with an entry whose language is null, so an empty list counts as no
    // preference and leads to English.
    const SDL_Locale* preferred = locales && locales->language ? locales : nullptr;
    engine::Log::Info("检测到当前的系统语言是" + LocaleText(preferred));
    const std::optional<LanguageName> language =
        preferred ? LanguageForLocale(preferred->language, preferred->country ? preferred->country : "")
                  : LanguageName::c_english;
    // The preferred entry points into this one allocation, so it is freed after the mapping has
    // read its strings.
    SDL_free(locales);
    if (language) SetLanguage(*language);
}

std::optional<LanguageName> LocalizationMgr::LanguageForLocale(std::string_view language, std::string_view country) {
    const std::string lower = Lower(language);
    // Without a separator the split is the whole length: "ja" gives code "ja" and an empty rest,
    // while "zh-Hant" gives "zh" and "-hant".
    const size_t split = std::min(lower.find_first_of("-_"), lower.size());
    const std::string_view code = std::string_view(lower).substr(0, split);
    const auto found = std::find_if(kLocaleLanguages.begin(), kLocaleLanguages.end(),
                                    [code](const LocaleLanguage& entry) { return entry.code == code; });
    if (found == kLocaleLanguages.end()) return LanguageName::c_english;
    if (found->language == LanguageName::c_chs && IsTraditionalChinese(lower.substr(split), Lower(country))) {
        return LanguageName::c_cht;
    }
    return found->language;
}

void LocalizationMgr::SetLanguage(LanguageName language) {
    if (language == s_current) return;
    // Set before the event, so listeners that call GetString(key) already get the new language.
    s_current = language;
    OnLocalLize.Raise();
}

std::string_view LocalizationMgr::currentLanguageName() { return EnumName(s_current); }

void LocalizationMgr::Reset() {
    s_table = LanguageTable{};
    s_current = LanguageName::c_english;
    // Listeners are dropped without being told of the return to English; they must subscribe
    // again.
    OnLocalLize.Clear();
}

}  // namespace hushvale
