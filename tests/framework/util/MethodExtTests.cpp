/*
 * Covers the general helpers: text and colour conversion, sorting, running coroutines to their
 * end, copying lists, and searching or changing scene objects. The first half works on plain
 * values and needs no engine, while the SceneHelpers tests use the UiTest scene and canvas. A
 * recurring theme is bad input: unreadable text, null pointers, unknown names and broken
 * comparisons must give an empty answer or change nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/util/IClone.h"
#include "framework/util/QirMETHODExt.h"
#include "framework/util/Qir_UIHelper.h"
#include "framework/util/TransformUtility.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::Canvas;
using engine::RectTransform;
using framework::Qir_UIHelper;
using framework::QirMETHODExt;
using ui_test::UiTest;

// The conversions return an optional, so "0" as a valid false can be told from text that is no
// switch at all. Surrounding spaces are ignored, but the rest of the text must be used up
// completely: "4x" is not 4.
TEST(TextConversions, NumbersAndSwitchesAnswerNothingForOtherTexts) {
    EXPECT_EQ(QirMETHODExt::ToInt("42"), 42);
    EXPECT_EQ(QirMETHODExt::ToInt(" -7 "), -7);
    EXPECT_EQ(QirMETHODExt::ToInt("+3"), 3);
    // The long number is well formed but does not fit an int, and must be refused rather than
    // wrapped or cut to the limit.
    for (const char* bad : {"", " ", "4x", "x4", "1.5", "+-1", "99999999999", "+"}) {
        EXPECT_FALSE(QirMETHODExt::ToInt(bad)) << '"' << bad << '"';
    }
    EXPECT_FLOAT_EQ(*QirMETHODExt::ToFloat("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(*QirMETHODExt::ToFloat("-1e2"), -100.0f);
    for (const char* bad : {"", "two", "1.5.2", "1,5"}) EXPECT_FALSE(QirMETHODExt::ToFloat(bad)) << bad;

    const struct {
        const char* text;
        // Empty braces stand for "no value". "01" is refused although it equals 1 as a number, so
        // the text itself is matched and not a parsed integer.
        std::optional<bool> value;
    } switches[] = {{"1", true}, {"0", false}, {"True", true}, {"FALSE", false}, {" true ", true},
                    {"2", {}},   {"yes", {}},  {"", {}},       {"truely", {}},   {"01", {}}};
    for (const auto& s : switches) EXPECT_EQ(QirMETHODExt::ToBool(s.text), s.value) << '"' << s.text << '"';
}

TEST(ColorBytes, ChannelsAreClampedThenRoundedDown) {
    const struct {
        engine::Color color;
        framework::Color32 bytes;
    } cases[] = {
        {{1.0f, 0.0f, 0.5f, 0.999f}, {255, 0, 127, 254}},
        {{2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f}, {255, 0, 0, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(QirMETHODExt::ToColor32(c.color), c.bytes);
    EXPECT_EQ((framework::Color32{0x11, 0x22, 0x33, 0x44}.Packed()), 0x44332211u) << "r is the lowest byte";
    // The way back divides by 255: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(QirMETHODExt::ToColor({255, 0, 51, 255}).b, 0.2f);
}

// The rank is the sort key, and arrival records the original index, so that the order of equal
// ranks stays visible after sorting.
struct Ranked {
    int rank;
    int arrival;
};

std::vector<int> Arrivals(const std::vector<Ranked>& items) {
    std::vector<int> order;
    for (const Ranked& item : items) order.push_back(item.arrival);
    return order;
}

TEST(FloatSort, TheSignOfTheComparisonOrdersAndTiesKeepTheirPlaces) {
    std::vector<Ranked> items{{3, 0}, {1, 1}, {2, 2}, {1, 3}, {3, 4}, {0, 5}};
    // Halving the difference makes neighbouring ranks compare as 0.5. If the result were truncated
    // to an int, they would look equal and stay unsorted, so the sign has to be read from the
    // float.
    QirMETHODExt::fSort<Ranked>(items,
                                [](const Ranked& a, const Ranked& b) { return 0.5f * (a.rank - b.rank); });
    // The ranks come out as 0, 1, 1, 2, 3, 3. Within the ties, arrival 1 stays before 3 and 0
    // before 4.
    EXPECT_EQ(Arrivals(items), (std::vector<int>{5, 1, 3, 2, 0, 4}));

    std::vector<int> plain{5, 3, 9, 1};
    QirMETHODExt::fSort(plain);
    EXPECT_EQ(plain, (std::vector<int>{1, 3, 5, 9}));
}

// A comparison that answers "before" for every pair, itself included, or NaN, is no
// ordering at all; std::sort may run past the list's ends with one. The sort must not.
TEST(FloatSort, AComparisonThatIsNoOrderingNeverBreaksTheList) {
    const struct {
        const char* name;
        float answer;
    } broken[] = {
        {"always before", -1.0f}, {"always after", 1.0f}, {"NaN", std::numeric_limits<float>::quiet_NaN()}};
    for (const auto& b : broken) {
        std::vector<Ranked> items;
        for (int i = 0; i < 100; ++i) items.push_back({i % 7, i});
        const float answer = b.answer;
        QirMETHODExt::fSort<Ranked>(items, [answer](const Ranked&, const Ranked&) { return answer; });
        std::vector<int> arrivals = Arrivals(items);
        // No particular order can be expected from such comparisons. Sorting the arrivals and
        // matching them with 0 to 99 shows that nothing was lost or doubled.
        std::sort(arrivals.begin(), arrivals.end());
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(arrivals[i], i) << b.name << ": every item is still there once";
    }
    std::vector<Ranked> kept{{2, 0}, {1, 1}, {3, 2}};
    QirMETHODExt::fSort<Ranked>(
        kept, [](const Ranked&, const Ranked&) { return std::numeric_limits<float>::quiet_NaN(); });
    EXPECT_EQ(Arrivals(kept), (std::vector<int>{0, 1, 2})) << "NaN says nothing, so nothing moves";
}

// The routine keeps a reference to the log, so the log must outlive it. The ten second wait would
// stall the test if it were really waited for.
engine::Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_yield engine::Wait::Seconds(10.0f);
    log.push_back("inner end");
}

engine::Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_yield engine::Wait::NextFrame();
    engine::Routine inner = Inner(log);
    // Yielding a routine hands it over by move, and the outer one resumes only when the inner one
    // has finished. That is why "inner end" comes before "outer end" in the log.
    co_yield std::move(inner);
    log.push_back("outer end");
}

TEST(Routines, ExecuteToEndRunsNestedRoutinesWithoutWaiting) {
    std::vector<std::string> log;
    engine::Routine outer = Outer(log);
    // No engine exists in this test, so no frames pass and no clock runs: both waits have to be
    // skipped for the routine to finish.
    QirMETHODExt::ExecuteToEnd(outer);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_TRUE(outer.IsDone());
}

class Cloned final : public framework::IClone<Cloned> {
public:
    explicit Cloned(int value) : value(value) {}
    // The copy is returned as an owning pointer, so the caller holds an object independent of the
    // original.
    std::unique_ptr<Cloned> Clone() const override { return std::make_unique<Cloned>(value); }
    int value;
};

TEST(Lists, CopiesAndClonesStayWithinTheirLengths) {
    std::array<int, 3> first{0, 0, 0};
    const std::array<int, 5> longer{1, 2, 3, 4, 5};
    // Copying stops at the shorter of the two lengths. Here the source is longer and its last two
    // numbers are dropped; below, the destination is longer and its tail keeps the nines.
    QirMETHODExt::CopyFrom<int>(first, longer);
    EXPECT_EQ(first, (std::array<int, 3>{1, 2, 3}));
    std::array<int, 5> wide{9, 9, 9, 9, 9};
    const std::array<int, 2> shorter{7, 8};
    QirMETHODExt::CopyFrom<int>(wide, shorter);
    EXPECT_EQ(wide, (std::array<int, 5>{7, 8, 9, 9, 9}));

    std::vector<std::unique_ptr<Cloned>> items;
    items.push_back(std::make_unique<Cloned>(4));
    // A null entry must be neither dereferenced nor dropped: it stays null at the same index, so
    // clones and originals still match by position.
    items.push_back(nullptr);
    const auto clones = QirMETHODExt::CloneAll(items);
    ASSERT_EQ(clones.size(), 2u);
    EXPECT_EQ(clones[0]->value, 4);
    EXPECT_NE(clones[0].get(), items[0].get());
    EXPECT_EQ(clones[1], nullptr);
}

class SceneHelpers : public UiTest {
protected:
    engine::Transform& Child(const std::string& name, engine::Transform& parent) {
        return scene().CreateGameObject(name, &parent).transform();
    }
};

TEST_F(SceneHelpers, ChildrenAreFoundDirectChildFirstThenDepthFirst) {
    engine::Transform& root = scene().CreateGameObject("root").transform();
    engine::Transform& a = Child("a", root);
    // The tree so far is root with children a and b, where a holds a1, which holds one "target",
    // and b holds another directly. The shallower one lies in the later branch, which separates
    // depth first from breadth first.
    engine::Transform& deepTarget = Child("target", Child("a1", a));
    engine::Transform& b = Child("b", root);
    engine::Transform& shallowTarget = Child("target", b);
    EXPECT_EQ(Qir_UIHelper::FindDeepChild(&root, "target"), &deepTarget)
        << "depth first: a's subtree before b";
    EXPECT_EQ(Qir_UIHelper::FindDeepChild(&b, "target"), &shallowTarget);
    Child("target", root);
    EXPECT_EQ(Qir_UIHelper::FindDeepChild(&root, "target")->parent(), &root) << "a direct child wins";
    EXPECT_EQ(Qir_UIHelper::FindDeepChild(&root, ""), nullptr);
    EXPECT_EQ(Qir_UIHelper::FindDeepChild(nullptr, "a"), nullptr);

    std::vector<engine::Transform*> all;
    QirMETHODExt::GetAllChildRecurse(&root, all);
    // In visiting order these are a, a1, its target, b, b's target and the target added last under
    // root. The root itself is not listed.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0], &a);
    EXPECT_EQ(all[2], &deepTarget);
    EXPECT_EQ(all[3], &b);
    // Only direct children are offered to the filter: a, b and target, of which two are not named
    // "a". A recursive search would have found five.
    EXPECT_EQ(
        QirMETHODExt::GetChilds(&root, [](engine::Transform& t) { return t.gameObject().name() != "a"; })
            .size(),
        2u);
    EXPECT_TRUE(QirMETHODExt::GetChilds(nullptr).empty());
}

TEST_F(SceneHelpers, TheUiRootIsTheTopmostCanvas) {
    RectTransform& panel = Element("panel", {100, 100});
    Canvas& nested = NestedCanvas("nested", panel, 5, true);
    RectTransform& button = Element("button", *nested.gameObject().GetComponent<RectTransform>(), {10, 10});
    // The search must not stop at the nested canvas, which is the nearest one above the button.
    EXPECT_EQ(Qir_UIHelper::FindUIRoot(&button.transform()), &canvasObject.transform());
    EXPECT_EQ(Qir_UIHelper::FindUIRoot(&scene().CreateGameObject("loose").transform()), nullptr);
}

TEST_F(SceneHelpers, LayersGoToTheWholeSubtreeByNumberOrByName) {
    engine::Transform& root = scene().CreateGameObject("effect").transform();
    engine::Transform& leaf = Child("leaf", Child("mid", root));
    Qir_UIHelper::SetLayer(&root, 5);
    EXPECT_EQ(leaf.gameObject().layer(), 5);

    // The name has to be registered before SetLayer can turn it into a number. An unknown name, as
    // tried below, leaves the old layer in place and logs a warning.
    engine::PhysicsWorld::Of(engine).layers().SetLayerName(9, "Glow");
    Qir_UIHelper::SetLayer(&root, "Glow");
    EXPECT_EQ(leaf.gameObject().layer(), 9);
    engine::CapturingLogSink log;
    Qir_UIHelper::SetLayer(&root, "Nowhere");
    EXPECT_EQ(leaf.gameObject().layer(), 9);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "Nowhere"));
}

TEST_F(SceneHelpers, AlphaIsClampedOnUiGraphicsButNotOnSprites) {
    auto* image = Element("image", {10, 10}).gameObject().AddComponent<engine::Image>();
    QirMETHODExt::SetAlpha(image, 1.5f);
    EXPECT_EQ(QirMETHODExt::GetAlpha(image), 1.0f);
    auto* sprite = scene().CreateGameObject("sprite").AddComponent<engine::SpriteRenderer>();
    QirMETHODExt::SetAlpha(sprite, 1.5f);
    EXPECT_EQ(sprite->color().a, 1.5f);
    EXPECT_EQ(QirMETHODExt::GetAlpha(nullptr), 0.0f);
    // The cast selects the overload for UI graphics. There is nothing to read back: the test
    // passes if the call returns.
    QirMETHODExt::SetAlpha(static_cast<engine::Graphic*>(nullptr), 1.0f);
}

TEST_F(SceneHelpers, AListScrollsOnlyWhenItsContentOverflows) {
    RectTransform& view = Element("view", {400, 300});
    RectTransform& content = Element("content", view, {400, 200});
    auto* scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetContent(&content);
    // The check compares laid out sizes, so the layout runs first, and again after the content has
    // grown. Content 200 high fits the view of 300, while 900 does not.
    ui.Layout();
    QirMETHODExt::CheckIfCanScroll(scroll);
    EXPECT_FALSE(scroll->enabled());
    content.SetSizeDelta({400, 900});
    ui.Layout();
    QirMETHODExt::CheckIfCanScroll(scroll);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(SceneHelpers, ScreenPointsMeetRectanglesInTheirOwnSpace) {
    RectTransform& rect = Element("rect", {200, 100}, {100, 50});
    ui.Layout();
    // The canvas is the reference size, so the centre of the screen is (540, 960).
    EXPECT_EQ(framework::TransformUtility::ScreenPointToLocalPointInRectangle(rect, {640, 1010}),
              engine::Vector2(0, 0));
    const engine::Vector3 world =
        framework::TransformUtility::ScreenPointToWorldPointInRectangle(rect, {700, 1000});
    EXPECT_FLOAT_EQ(world.x, 700.0f);
    EXPECT_FLOAT_EQ(world.y, 1000.0f);
    EXPECT_FALSE(framework::TransformUtility::WorldToScreenPoint({1, 2, 0})) << "no scene camera yet";
}

}  // namespace
