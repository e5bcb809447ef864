/*
 * Steps through the languages as a ring of numbered choices, with following the system as choice
 * 0. A click turns the stored language into its number, moves by one, wraps and stores the result;
 * Refresh then shows the name. The numbering relies on LanguageName running from 0 without gaps.
 */
#include "game/popups/SettingLanguageRow.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/LocalizationMgr.h"
#include "game/match/EnumNames.h"
#include "game/popups/PlayerSettings.h"

namespace hushvale {
namespace {

// The choices in order: the system's language first, then the table's columns.
int ChoiceOf(std::optional<LanguageName> language) {
    // The language with value 0 becomes choice 1, since 0 is taken by following the system;
    // LanguageOfChoice undoes the shift.
    return language ? static_cast<int>(*language) + 1 : 0;
}

std::optional<LanguageName> LanguageOfChoice(int choice) {
    if (choice == 0) return std::nullopt;
    return static_cast<LanguageName>(choice - 1);
}

int ChoiceCount() {
    return static_cast<int>(EnumEntries<LanguageName>().size()) + 1;
}

}  // namespace

void SettingLanguageRow::Register(engine::ComponentRegistry& registry) {
    registry.Register<SettingLanguageRow>("SettingLanguageRow")
        .Field("prevBtn", &SettingLanguageRow::prevBtn)
        .Field("nextBtn", &SettingLanguageRow::nextBtn)
        .Field("valueText", &SettingLanguageRow::valueText);
}

void SettingLanguageRow::Wire() {
    Bind(prevBtn.Get(), [this] { Step(-1); });
    Bind(nextBtn.Get(), [this] { Step(1); });
}

void SettingLanguageRow::Step(int by) {
    PlayerSettings* settings = PlayerSettings::Instance();
    if (!settings) return;
    const int count = ChoiceCount();
    // Adding the count first keeps the remainder from going negative: with 5 choices, stepping
    // back from 0 gives (0 - 1 + 5) % 5 = 4, the last language, and forward from 4 gives 10 % 5 =
    // 0.
    settings->SetLanguage(LanguageOfChoice((ChoiceOf(settings->language()) + by + count) % count));
}

void SettingLanguageRow::Refresh() {
    const PlayerSettings* settings = PlayerSettings::Instance();
    engine::Text* text = valueText.Get();
    if (!settings || !text) return;
    const std::optional<LanguageName> language = settings->language();
    // Each language is named in itself, so a player lost in a foreign one finds their own.
    text->SetText(language ? LocalizationMgr::GetString(*language, kLanguageNameKey)
                           : LocalizationMgr::GetString(kFollowSystemKey));
}

}  // namespace hushvale
