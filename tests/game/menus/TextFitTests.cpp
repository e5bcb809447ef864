#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlTextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/util/FontFallbackRasterizer.h"
#include "framework/windows/Qir_AWindow.h"
#include "game/data/LanguageDefine.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/LocalizationText.h"
#include "game/match/BootWindows.h"
#include "game/match/EnumNames.h"
#include "game/popups/Panel_Comment.h"
#include "game/popups/Panel_CommentTip.h"
#include "game/ghost_screens/Panel_GhostProp.h"
#include "game/ghost_screens/PropCardItemUI.h"
#include "game/data/ConfigController.h"
#include "game/data/GhostBufferConfig.h"

namespace menus_test {
namespace {

using hushvale::LanguageName;

// Glyph edges and the sums of separately measured pieces round by a little.
constexpr float kSlack = 1.5f;  // canvas units
// A copy of a text a few units off it is its shadow, drawn under it on purpose.
constexpr float kShadowOffset = 8.0f;  // canvas units
// A button's rounded ends: a label on the button keeps this far from either.
constexpr float kButtonRim = 16.0f;  // the button's own units
// Long enough for every window's opening animation.
constexpr double kOpeningSeconds = 1.0;

engine::SdlRenderer& GlyphRenderer() {
    static const std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::Offscreen(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    return *renderer;
}

struct Totals {
    int texts = 0;
    float smallestScale = 1.0f;
    std::string smallestWhere;
};

Totals& AllLanguages() {
    static Totals totals;
    return totals;
}

// The language is chosen before the windows are made, as the game chooses it before its boot:
// texts that code sets once read the language of their making.
struct InLanguage {
    explicit InLanguage(LanguageName language) { hushvale::LocalizationMgr::SetLanguage(language); }
};

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

bool Within(const engine::UiRect& inner, const engine::UiRect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

// A rectangle in an element's own units, on the canvas.
engine::UiRect OnCanvas(const engine::Transform& element, const engine::UiRect& local) {
    const engine::Vector3 a = element.TransformPoint(engine::Vector3(local.min()));
    const engine::Vector3 b = element.TransformPoint(engine::Vector3(local.max()));
    return engine::UiRect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// What of the text shows through the masks above it, on the canvas.
engine::UiRect VisiblePart(const engine::Text& text) {
    engine::UiRect shown = OnCanvas(text.transform(), text.drawnBounds());
    for (const engine::Transform* up = text.transform().parent(); up; up = up->parent()) {
        const auto* mask = up->gameObject().GetComponent<engine::RectMask2D>();
        const auto* box = up->gameObject().GetComponent<engine::RectTransform>();
        if (!mask || !mask->enabled() || !box) continue;
        const engine::UiRect clip = OnCanvas(*up, box->rect());
        const float left = std::max(shown.x, clip.x);
        const float bottom = std::max(shown.y, clip.y);
        const float right = std::min(shown.x + shown.width, clip.x + clip.width);
        const float top = std::min(shown.y + shown.height, clip.y + clip.height);
        shown = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    return shown;
}

bool IsShadowPair(const engine::Text& a, const engine::Text& b) {
    const engine::UiRect p = OnCanvas(a.transform(), a.drawnBounds());
    const engine::UiRect q = OnCanvas(b.transform(), b.drawnBounds());
    return a.text() == b.text() && std::abs(p.x - q.x) <= kShadowOffset && std::abs(p.y - q.y) <= kShadowOffset;
}

bool IsBelow(const engine::Transform& child, const engine::Transform& ancestor) {
    for (const engine::Transform* up = child.parent(); up; up = up->parent())
        if (up == &ancestor) return true;
    return false;
}

// Every window of the boot list in one language, then each part of it that waits hidden (a tab's
// page, a card, an entry, a tip) shown alone: every text drawn must lie inside its own box and
// clear of every other text drawn with it.
class TextFitTest : private InLanguage, public MenuTest, public ::testing::WithParamInterface<LanguageName> {
protected:
    TextFitTest()
        : InLanguage(GetParam()), m_glyphs(GlyphRenderer()), m_fonts(m_glyphs) {
        engine::UiSystem& ui = engine::UiSystem::Of(m_engine);
        ui.SetTextRasterizer(&m_fonts);
        hushvale::LocalizationText::ApplyLanguage(ui);
    }

    // Draws a frame and checks the texts shown below `root`.
    void CheckShown(engine::GameObject& root) {
        Frames(1);
        std::vector<engine::Text*> drawn;
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
            if (!text->enabled() || text->text().empty() || text->drawnBounds().width <= 0.0f) continue;
            if (VisiblePart(*text).width <= 0.0f || VisiblePart(*text).height <= 0.0f) continue;  // scrolled away
            drawn.push_back(text);
            ++m_texts;
            if (text->drawnScale() < m_smallestScale) {
                m_smallestScale = text->drawnScale();
                m_smallestWhere = PathOf(text->gameObject());
            }
            EXPECT_TRUE(Within(text->drawnBounds(), text->rectTransform().rect()))
                << PathOf(text->gameObject()) << " \"" << text->text() << "\" leaves its box";
            EXPECT_FALSE(text->drawnSplitAWord())
                << PathOf(text->gameObject()) << " \"" << text->text() << "\" parts a word";
            CheckOnScreen(*text);
            CheckClearOfButtonRim(*text);
        }
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                const engine::Transform& a = drawn[i]->transform();
                const engine::Transform& b = drawn[j]->transform();
                if (IsBelow(a, b) || IsBelow(b, a) || IsShadowPair(*drawn[i], *drawn[j])) continue;
                EXPECT_FALSE(Overlap(VisiblePart(*drawn[i]), VisiblePart(*drawn[j])))
                    << PathOf(drawn[i]->gameObject()) << " \"" << drawn[i]->text() << "\" overlaps "
                    << PathOf(drawn[j]->gameObject()) << " \"" << drawn[j]->text() << "\"";
            }
        }
    }

    // A label stays on the screen: the canvas's rectangle, on the canvas. A list's template row
    // shown alone lands after the last row, wherever that is, so rows of lists are left out.
    static void CheckOnScreen(const engine::Text& text) {
        for (const engine::Transform* up = text.transform().parent(); up; up = up->parent()) {
            if (up->gameObject().GetComponent<engine::LayoutGroup>()) return;
            const auto* box = up->gameObject().GetComponent<engine::RectTransform>();
            if (!up->gameObject().GetComponent<engine::Canvas>() || !box) continue;
            EXPECT_TRUE(Within(VisiblePart(text), OnCanvas(*up, box->rect())))
                << PathOf(text.gameObject()) << " \"" << text.text() << "\" runs off the screen";
            return;
        }
    }

    // A label on a button reads on its face, not over its rounded ends.
    static void CheckClearOfButtonRim(const engine::Text& text) {
        const engine::Transform* button = text.transform().parent();
        const auto* box = button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!box || !button->gameObject().GetComponent<engine::Button>() || box->rect().width <= 0.0f) return;
        const engine::UiRect face = OnCanvas(*button, box->rect());
        const engine::UiRect shown = OnCanvas(text.transform(), text.drawnBounds());
        const float middle = shown.y + shown.height / 2.0f;
        if (middle < face.y || middle > face.y + face.height) return;  // a caption under a round button
        const float rim = kButtonRim * face.width / box->rect().width;
        EXPECT_TRUE(shown.x >= face.x + rim - kSlack && shown.x + shown.width <= face.x + face.width - rim + kSlack)
            << PathOf(text.gameObject()) << " \"" << text.text() << "\" runs onto its button's rim";
    }

    // Each hidden part below `root` alone, and the hidden parts inside it in turn.
    void CheckHiddenParts(engine::GameObject& root) {
        for (engine::Transform* child : root.transform().children()) {
            engine::GameObject& part = child->gameObject();
            if (part.activeSelf()) {
                CheckHiddenParts(part);
                continue;
            }
            part.SetActive(true);
            CheckShown(part);
            CheckHiddenParts(part);
            part.SetActive(false);
        }
    }

    void CheckWindow(const std::string& name) {
        const framework::Qir_WindowClass* type = hushvale::BootWindows::ClassOf(name);
        ASSERT_NE(type, nullptr) << name;
        CheckWindow(*type);
    }
    void CheckWindow(const framework::Qir_WindowClass& type) {
        framework::Qir_AWindow* window = ui().ShowWindow(type);
        ASSERT_NE(window, nullptr) << type.name();
        Seconds(kOpeningSeconds);
        CheckShown(window->gameObject());
        CheckHiddenParts(window->gameObject());
        ui().HideWindow(type);
        Frames(2);
    }

    engine::SdlTextRasterizer m_glyphs;
    framework::FontFallbackRasterizer m_fonts;
    int m_texts = 0;
    float m_smallestScale = 1.0f;
    std::string m_smallestWhere;
};

TEST_P(TextFitTest, EveryTextOfEveryWindowAndCardFitsItsBox) {
    for (const std::string& name : hushvale::BootWindows::Names()) CheckWindow(name);
    // Made on first use, after a finished match.
    CheckWindow(framework::Qir_WindowClass::Of<hushvale::Panel_Comment>());
    CheckWindow(framework::Qir_WindowClass::Of<hushvale::Panel_CommentTip>());
    Totals& totals = AllLanguages();
    totals.texts += m_texts;
    if (m_smallestScale < totals.smallestScale) {
        totals.smallestScale = m_smallestScale;
        totals.smallestWhere = std::string(hushvale::EnumName(GetParam())) + " " + m_smallestWhere;
    }
    std::printf("text fit, %s: %d texts checked, smallest scale %.2f (%s); all languages so far: %d texts, "
                "smallest %.2f (%s)\n",
                std::string(hushvale::EnumName(GetParam())).c_str(), m_texts, m_smallestScale,
                m_smallestWhere.c_str(), totals.texts, totals.smallestScale, totals.smallestWhere.c_str());
}

// An equipment card's text is set when a grave is taken: every piece at every level, on its card.
TEST_P(TextFitTest, EveryEquipmentCardReadsWholeOnItsCard) {
    framework::Qir_AWindow* window = ui().ShowWindow(framework::Qir_WindowClass::Of<hushvale::Panel_GhostProp>());
    ASSERT_NE(window, nullptr);
    Seconds(kOpeningSeconds);
    engine::Transform* choice = window->transform().Find("CardChoice");
    engine::Transform* card = window->transform().Find("CardChoice/Panel/Card1");
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(card, nullptr);
    choice->gameObject().SetActive(true);
    auto* item = card->gameObject().GetComponent<hushvale::PropCardItemUI>();
    ASSERT_NE(item, nullptr);
    for (const hushvale::SingleGhostBufferConfig& row :
         hushvale::ConfigController::Instance()->ghostBufferConfig->ghostBufferConfigList) {
        for (size_t level = 0; level < row.mValue.size(); ++level) {
            item->SetItem({row.mType, static_cast<int>(level) + 1, row.mValue[level]});
            CheckShown(card->gameObject());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(hushvale::table::kTextLanguages),
                         [](const ::testing::TestParamInfo<LanguageName>& info) {
                             return std::string(hushvale::EnumName(info.param));
                         });

}  // namespace
}  // namespace menus_test
