/*
 * Checks the draw order that the UI manager gives to windows: a layer sets the base depth, and
 * showing a window numbers its canvases upwards from there, above the visible windows of that
 * layer. Tests show, hide or preload windows through ui() and then read the sorting orders back.
 * Most expectations are relative to another window's highest order, and the parameterized test
 * pins the base numbers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "WindowFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/uieffects/Qir_RenderSort.h"

namespace window_test {
namespace {

using framework::Qir_AWindow;

// An effect outside the canvases that takes part in its window's draw order.
class EffectSort final : public engine::Component, public framework::Qir_RenderSort {
public:
    int sortingOrder() const override { return m_order; }
    void SetSortingOrder(int order) override { m_order = order; }

private:
    int m_order = 0;
};

class DepthTest : public WindowFixture {
protected:
    // Without a child name this reads the window's own canvas. A named child must exist and carry
    // a Canvas, as neither lookup is checked.
    static int Order(Qir_AWindow& window, std::string_view child = "") {
        engine::Transform* at = child.empty() ? &window.transform() : window.transform().Find(child);
        return at->gameObject().GetComponent<engine::Canvas>()->sortingOrder();
    }
    // The highest order among the window's canvases.
    static int Highest(Qir_AWindow& window) { return Order(window, "Effects"); }
};

struct LayerCase {
    const char* name;
    Qir_AWindow* (*show)(framework::UIManager&);
    int baseDepth;
    const char* rootName;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of LayerCase. Failure
// messages then show the layer's name instead of raw bytes.
void PrintTo(const LayerCase& value, std::ostream* out) {
    *out << value.name;
}

// Gives the window types one common function signature, so that a LayerCase can store which window
// to show as a plain pointer.
template <class W>
Qir_AWindow* Show(framework::UIManager& ui) {
    return ui.ShowWindow<W>();
}

class LayerDepthTest : public DepthTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerDepthTest, AWindowAloneInItsLayerStartsAtTheLayersBaseUnderItsNamedRoot) {
    const LayerCase& layer = GetParam();
    Qir_AWindow* window = layer.show(ui());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->MinPanelDepth(), layer.baseDepth);
    EXPECT_EQ(Order(*window), layer.baseDepth);
    // With a base of 300, for example, the window's own canvas gets 300 and "Effects" gets 301.
    EXPECT_EQ(Order(*window, "Effects"), layer.baseDepth + 1) << "the window's canvases in a consecutive run";
    engine::Transform* root = window->transform().parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), layer.rootName);
    EXPECT_EQ(root->parent(), &ui().rootCanvas()->transform());
    auto* rect = root->gameObject().GetComponent<engine::RectTransform>();
    // Anchors from zero to one with no size delta make the layer's root fill its parent at
    // whatever size that has.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2::Zero());
    EXPECT_EQ(rect->anchorMax(), engine::Vector2::One());
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2::Zero());
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerDepthTest,
                         ::testing::Values(LayerCase{"Bottom", &Show<BottomStrip>, 2, "BottomRoot"},
                                           LayerCase{"Fixed", &Show<FixedBar>, 10, "FixedRoot"},
                                           LayerCase{"Normal", &Show<NormalA>, 100, "NormalRoot"},
                                           LayerCase{"Popup", &Show<PopupA>, 300, "PopupRoot"},
                                           LayerCase{"Popup2", &Show<Toast>, 500, "Popup2Root"},
                                           LayerCase{"Top", &Show<TopBlack>, 800, "TopRoot"},
                                           LayerCase{"Debug", &Show<DebugOverlay>, 5000, "DebugRoot"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DepthTest, ALaterWindowOfALayerDrawsAboveTheEarlierOne) {
    PopupA* first = ui().ShowWindow<PopupA>();
    PopupB* second = ui().ShowWindow<PopupB>();
    // The first popup takes 300 and 301, so the second starts at 302.
    EXPECT_EQ(second->MinPanelDepth(), Highest(*first) + 1);
    EXPECT_EQ(Order(*second), Highest(*first) + 1);
    EXPECT_EQ(Highest(*second), Order(*second) + 1);
}

TEST_F(DepthTest, AHigherLayerDrawsAboveLowerOnesWhateverTheOrderOfShowing) {
    TopBlack* top = ui().ShowWindow<TopBlack>();
    PopupA* first = ui().ShowWindow<PopupA>();
    PopupB* second = ui().ShowWindow<PopupB>();
    EXPECT_GT(Order(*top), Highest(*first));
    EXPECT_GT(Order(*top), Highest(*second));
}

TEST_F(DepthTest, ShowingAHiddenWindowAgainLiftsItAboveTheVisibleOnes) {
    PopupA* first = ui().ShowWindow<PopupA>();
    PopupB* second = ui().ShowWindow<PopupB>();
    // The first popup had the lower numbers, 300 and 301. Showing it again must give it new ones
    // above 303 and not bring the old ones back.
    ui().HideWindow<PopupA>(false);
    ui().ShowWindow<PopupA>();
    EXPECT_EQ(Order(*first), Highest(*second) + 1);
    EXPECT_EQ(ui().GetCurrentTopWindow(), first);
}

TEST_F(DepthTest, HiddenWindowsDoNotCount) {
    ui().ShowWindow<PopupA>();
    ui().HideWindow<PopupA>(false);
    PopupB* second = ui().ShowWindow<PopupB>();
    // The hidden popup still exists, but its numbers are free again, so the next one starts at the
    // layer's base.
    EXPECT_EQ(second->MinPanelDepth(), 300);
}

TEST_F(DepthTest, EffectsSortedWithTheCanvasesAreRenumberedWithThemAndCounted) {
    // Preloading creates the window without showing it, so the effect can be attached before its
    // first numbering.
    PopupA* withEffect = ui().PreLoadWindow<PopupA>();
    engine::GameObject& glow = engine().scene().CreateGameObject("Glow", &withEffect->transform());
    auto* effect = glow.AddComponent<EffectSort>();
    // The value matters only for its rank: being the highest in the window, the effect comes last
    // when the numbers are given out anew.
    constexpr int kAboveEverything = 900;
    effect->SetSortingOrder(kAboveEverything);
    PopupB* other = ui().ShowWindow<PopupB>();
    ui().ShowWindow<PopupA>();
    // The other popup holds 300 and 301, so this window gets 302 and 303 and its effect 304.
    EXPECT_EQ(Order(*withEffect), Highest(*other) + 1);
    EXPECT_EQ(effect->sortingOrder(), Highest(*withEffect) + 1) << "kept above the window's canvases";

    ui().HideWindow<PopupB>(false);
    ui().ShowWindow<PopupB>();
    // Counting canvases alone would start the reopened popup at 304, level with the effect. It has
    // to start at 305.
    EXPECT_EQ(other->MinPanelDepth(), effect->sortingOrder() + 1) << "a visible effect counts like a canvas";
}

TEST_F(DepthTest, ACanvaslessWindowIsWarnedAboutAndOrderedByTheCanvasesBelowIt) {
    Qir_AWindow* window = ui().ShowWindow<Canvasless>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(m_log.Contains(engine::LogSeverity::Warning, "Canvasless: the window has no Canvas"));
    EXPECT_EQ(window->panelCanvas(), nullptr);
    // With no canvas on the window itself, no number is set aside for it, and the child canvas
    // takes the layer's base of 100 instead of 101.
    EXPECT_EQ(Order(*window, "Effects"), 100);
    EXPECT_TRUE(window->IsShown());
}

}  // namespace
}  // namespace window_test
