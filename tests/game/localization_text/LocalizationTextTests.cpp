/*
 * Checks that a LocalizationText component shows the text of its key and keeps it current when the
 * language changes. A table with one row is loaded into LocalizationMgr, then a label is created
 * in a real engine scene. SetLanguage on the manager reaches the label through the OnLocalLize
 * event, and the tests read the shown text from the engine's own label and the font face from the
 * UI system. The manager's state is static, so it is reset around each fixture test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/data/LanguageTable.h"
#include "game/data/LanguageTableFormat.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/LocalizationText.h"

namespace {

using engine::FontFace;
using hushvale::LanguageName;
using hushvale::LocalizationMgr;
using hushvale::LocalizationText;

// The English text "Ready!" differs from the key "Ready" by one character, so a text that was
// looked up can be told from the key shown in its place.
std::vector<std::byte> Table() {
    hushvale::table::Table table;
    hushvale::table::languageDefine row;
    row.ID = "Ready";
    row.c_english = "Ready!";
    row.c_chs = "准备";
    row.c_thai = "พร้อม";
    table.language.push_back(row);
    return hushvale::LanguageTable::Write(table, hushvale::table_format::BuildId());
}

class LocalizationTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationMgr::Reset();
        const std::vector<std::byte> bytes = Table();
        // The table is loaded before the component exists, so the label can find its text from the
        // start. The path is ignored because there is just one table.
        LocalizationMgr::InitData([bytes](std::string_view) { return bytes; });
        label = m_engine.scene().CreateGameObject("label").AddComponent<LocalizationText>();
    }
    void TearDown() override { LocalizationMgr::Reset(); }

    std::string Shown() const { return label->label()->text(); }
    FontFace Face() { return engine::UiSystem::Of(m_engine).fontFace(); }

    engine::CapturingLogSink m_log;
    engine::Engine m_engine;
    LocalizationText* label = nullptr;
};

TEST_F(LocalizationTextTest, ItShowsTheKeysTextAndFollowsTheLanguageAndItsFace) {
    ASSERT_NE(label->label(), nullptr) << "a label is added when the object has none";
    // Spaces and the line break around the key are trimmed before the lookup. The table has no row
    // for the untrimmed key.
    label->SetKeyString("  Ready \n");
    EXPECT_EQ(label->keyString(), "Ready");
    EXPECT_EQ(Shown(), "Ready!");
    EXPECT_EQ(Face(), FontFace::Latin);
    LocalizationMgr::SetLanguage(LanguageName::c_chs);
    EXPECT_EQ(Shown(), "准备");
    EXPECT_EQ(Face(), FontFace::Cjk);
    LocalizationMgr::SetLanguage(LanguageName::c_thai);
    EXPECT_EQ(Shown(), "พร้อม");
    EXPECT_EQ(Face(), FontFace::Thai);
}

TEST_F(LocalizationTextTest, AKeyWithoutTextShowsTheKeyItself) {
    label->SetKeyString("No such key");
    EXPECT_EQ(Shown(), "No such key");
    EXPECT_EQ(label->text(), "No such key");
    // The row exists but has no German text. An empty text is treated like a missing key, so
    // "Ready" appears and not the English "Ready!".
    LocalizationMgr::SetLanguage(LanguageName::c_german);
    label->SetKeyString("Ready");
    EXPECT_EQ(Shown(), "Ready") << "the German column is empty here";
}

TEST_F(LocalizationTextTest, ADisabledLabelStopsFollowingAndCatchesUpWhenEnabled) {
    label->SetKeyString("Ready");
    label->SetEnabled(false);
    // The language changes while the label is disabled, so it keeps "Ready!". Enabling it has to
    // fetch the text again, as no further event comes.
    LocalizationMgr::SetLanguage(LanguageName::c_chs);
    EXPECT_EQ(Shown(), "Ready!");
    label->SetEnabled(true);
    EXPECT_EQ(Shown(), "准备");
}

TEST_F(LocalizationTextTest, ADestroyedLabelIsNoLongerCalled) {
    label->SetKeyString("Ready");
    m_engine.scene().Destroy(label->gameObject());
    // One frame runs between the destruction and the checks. The label pointer must not be used
    // from here on.
    m_engine.Step(1.0 / 60.0);
    LocalizationMgr::SetLanguage(LanguageName::c_chs);
    // The label was the one subscriber, so an empty event proves that it has unsubscribed.
    EXPECT_TRUE(LocalizationMgr::OnLocalLize.IsEmpty());
}

TEST(LanguageCodes, EachColumnPicksItsScriptsFace) {
    const struct {
        LanguageName language;
        const char* code;
    } cases[] = {{LanguageName::c_english, "en"}, {LanguageName::c_cht, "zh-Hant"},
                 {LanguageName::c_korean, "ko"},  {LanguageName::c_thai, "th"},
                 {LanguageName::c_russian, "ru"}, {LanguageName::c_german, "de"}};
    for (const auto& c : cases) EXPECT_EQ(LocalizationText::LanguageCode(c.language), c.code);
    // A value that names no column must still give a usable code, and that is English.
    EXPECT_EQ(LocalizationText::LanguageCode(static_cast<LanguageName>(99)), "en");
}

}  // namespace
