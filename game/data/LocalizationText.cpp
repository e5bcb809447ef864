/*
 * Keeps a text component showing the translation of a key. Awake finds or adds the component,
 * OnEnable subscribes to language changes and refreshes, and OnDisable ends the subscription. Each
 * refresh also passes the current language code to the UI system before setting the text.
 */
#include "game/data/LocalizationText.h"

#include <array>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/data/LocalizationMgr.h"

namespace hushvale {
namespace {

// In LanguageName order.
constexpr std::array<std::string_view, 13> kLanguageCodes{"en", "zh-Hans", "zh-Hant", "ja", "ko", "th", "vi",
                                                          "id", "es",      "pt",      "fr", "ru", "de"};

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void LocalizationText::Register(engine::ComponentRegistry& registry) {
    // The key is read as it stands; OnEnable trims it and shows its text.
    registry.Register<LocalizationText>("LocalizationText").Field("keyString", &LocalizationText::m_KeyString);
}

std::string_view LocalizationText::LanguageCode(LanguageName language) {
    const auto index = static_cast<size_t>(language);
    // A value beyond the list gives "en", the first entry, instead of reading out of range.
    return index < kLanguageCodes.size() ? kLanguageCodes[index] : kLanguageCodes.front();
}

void LocalizationText::ApplyLanguage(engine::UiSystem& ui) {
    ui.SetLanguage(LanguageCode(LocalizationMgr::CurrentLanguage()));
}

void LocalizationText::Awake() {
    m_Text = GetComponent<engine::Text>();
    if (!m_Text) m_Text = gameObject().AddComponent<engine::Text>();
}

void LocalizationText::OnEnable() {
    m_KeyString = std::string(Trim(m_KeyString));
    m_languageChanged = LocalizationMgr::OnLocalLize.Subscribe([this] { Refresh(); });
    // Refreshing here also catches a language change that happened while the component was
    // disabled and not subscribed.
    Refresh();
}

void LocalizationText::OnDisable() {
    m_languageChanged.Disconnect();
}

void LocalizationText::SetKeyString(std::string_view key) {
    m_KeyString = std::string(Trim(key));
    Refresh();
}

std::string LocalizationText::text() const {
    std::string localized = LocalizationMgr::GetString(m_KeyString);
    // An empty answer, whether from an unknown key or an empty cell, shows the key itself.
    return localized.empty() ? m_KeyString : localized;
}

void LocalizationText::SetText(const std::string& value) {
    engine::Text* shown = m_Text.Get();
    // Does nothing if the text component is gone, and leaves it untouched when the text is already
    // the same.
    if (shown && shown->text() != value) shown->SetText(value);
}

void LocalizationText::Refresh() {
    ApplyLanguage(engine::UiSystem::Of(engine()));
    SetText(text());
}

}  // namespace hushvale
