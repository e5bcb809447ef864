#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/match/GameEnums.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// Shows the text of its key in the current language on the label of its object (one is
// added when missing), or the key itself when the table has no text for it. While
// enabled it follows language changes, and it keeps the UI on the language's font face.
class LocalizationText final : public engine::Component {
public:
    // As templates name it: "LocalizationText" with its "keyString".
    static void Register(engine::ComponentRegistry& registry);
    // The language code the UI picks its font face by ("zh-Hant", "th"...).
    static std::string_view LanguageCode(LanguageName language);
    // Puts the UI's texts on the current language's face.
    static void ApplyLanguage(engine::UiSystem& ui);

    const std::string& keyString() const { return m_KeyString; }
    // Trimmed; shows the new key's text at once.
    void SetKeyString(std::string_view key);
    // The localized text of the key, or the key.
    std::string text() const;
    // What the label shows until the next refresh; an unchanged text is not redrawn.
    void SetText(const std::string& value);
    engine::Text* label() const { return m_Text.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string m_KeyString;
    engine::Handle<engine::Text> m_Text;
    engine::Connection m_languageChanged;
};

}  // namespace hushvale
