/*
 * Builds small scenes, draws them through the render system into a NullRenderer and checks draw
 * order, quad geometry, culling, frame control and overlay passes. DrawFrame returns the names of
 * what was drawn, in order, which is all the ordering tests need; the geometry tests go on to
 * inspect the recorded quads. Scenes are changed between frames to show that the next frame
 * follows. Two tests set up an engine of their own because they control whether frames are drawn
 * at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingGroup.h"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    constexpr float kTolerance = 1e-3f;  // px
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

using RenderOrderTest = RenderSceneTest;

TEST_F(RenderOrderTest, GroupsSortAsOneUnitAndNest) {
    AddSprite("a5", 5);
    GameObject& group = AddGroup("G", 2);
    group.AddComponent<SpriteRenderer>()->SetSprite(MakeSprite("gSelf50"));
    // A renderer on the group's own object sorts as one of the members: its 50 counts inside the
    // group, while the group's 2 places the whole unit outside.
    group.GetComponent<SpriteRenderer>()->SetSortingOrder(50);
    AddSprite("g10", 10, &group.transform());
    GameObject& inner = AddGroup("H", -1, &group.transform());
    AddSprite("h100", 100, &inner.transform());
    AddSprite("g0", 0, &group.transform());
    AddSprite("b2", 2);  // ties with the group, which comes first in the hierarchy
    AddSprite("c-3", -3);

    // At the top level the order is c-3 (-3), G (2), b2 (2), a5 (5). Inside G it is H (-1), g0
    // (0), g10 (10), gSelf50 (50). The 100 of h100 counts only within H, so that sprite still
    // draws before g0.
    EXPECT_EQ(DrawFrame(), (Names{"c-3", "h100", "g0", "g10", "gSelf50", "b2", "a5"}));
}

TEST_F(RenderOrderTest, TiesFollowTheHierarchyAndItsChanges) {
    SpriteRenderer& first = AddSprite("first", 1);
    AddSprite("second", 1);
    GameObject& parent = m_engine.scene().CreateGameObject("parent");
    AddSprite("child", 1, &parent.transform());
    EXPECT_EQ(DrawFrame(), (Names{"first", "second", "child"}));

    // All three have order 1, so moving the object among its siblings is enough to change the
    // result.
    first.transform().SetAsLastSibling();
    EXPECT_EQ(DrawFrame(), (Names{"second", "child", "first"}));
}

TEST_F(RenderOrderTest, ADisabledGroupLetsItsMembersSortOutside) {
    GameObject& group = AddGroup("G", 10);
    AddSprite("member0", 0, &group.transform());
    AddSprite("outside5", 5);
    EXPECT_EQ(DrawFrame(), (Names{"outside5", "member0"}));

    // While enabled, the group places its member at 10, after outside5. Disabled, it leaves the
    // member's own 0 to compare with 5.
    group.GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(DrawFrame(), (Names{"member0", "outside5"}));
}

TEST_F(RenderOrderTest, OnlyActiveEnabledVisibleSpritesDraw) {
    // Each sprite below misses exactly one condition for drawing, so an extra name in the result
    // points to the rule that failed.
    AddSprite("shown", 0);
    AddSprite("disabled", 0).SetEnabled(false);
    AddSprite("inactive", 0).gameObject().SetActive(false);
    GameObject& hiddenParent = m_engine.scene().CreateGameObject("hiddenParent");
    // This sprite stays active itself; it is hidden only through its parent, which is switched off
    // on the next line.
    AddSprite("underInactive", 0, &hiddenParent.transform());
    hiddenParent.SetActive(false);
    AddSprite("transparent", 0).SetColor({1, 1, 1, 0});
    AddSprite("noSprite", 0).SetSprite(nullptr);
    SpriteRenderer& destroyed = AddSprite("destroyed", 0);
    m_engine.scene().Destroy(destroyed.gameObject());

    EXPECT_EQ(DrawFrame(), (Names{"shown"}));
}

// The frame walks an index of the hierarchy gathered once; each kind of change after a frame
// has been drawn must reach the next one.
class RenderHierarchyChangeTest;

// The forward declaration above lets the function take the fixture by reference before the fixture
// is defined. The names in drawn are the order expected after the change.
struct HierarchyChange {
    const char* name;
    std::function<void(RenderHierarchyChangeTest& test, GameObject& group, SpriteRenderer& loose)> apply;
    std::vector<std::string> drawn;
};

// RenderSceneTest already derives from GoogleTest's Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base. The using declarations are public
// because the lambdas that call these members stand outside the class.
class RenderHierarchyChangeTest : public RenderSceneTest, public ::testing::WithParamInterface<HierarchyChange> {
public:
    using RenderSceneTest::AddSprite;
    using RenderSceneTest::DrawFrame;
    using RenderSceneTest::MakeSprite;
    using RenderSceneTest::m_engine;
};

TEST_P(RenderHierarchyChangeTest, TheNextFrameDrawsTheChangedScene) {
    GameObject& group = AddGroup("G", 10);
    AddSprite("member0", 0, &group.transform());
    SpriteRenderer& loose = AddSprite("loose5", 5);
    // This first frame is required: it makes the system gather its index, so the change that
    // follows has something outdated to correct.
    ASSERT_EQ(DrawFrame(), (Names{"loose5", "member0"}));

    GetParam().apply(*this, group, loose);
    EXPECT_EQ(DrawFrame(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RenderHierarchyChangeTest,
    ::testing::Values(
        HierarchyChange{"ASpriteJoinsTheGroup",
                        [](RenderHierarchyChangeTest&, GameObject& group, SpriteRenderer& loose) {
                            // Within the group the sprite's 5 comes after the member's 0, which
                            // reverses the earlier order.
                            loose.transform().SetParent(&group.transform());
                        },
                        {"member0", "loose5"}},
        HierarchyChange{"ANewObjectDrawsAtOnce",
                        [](RenderHierarchyChangeTest& test, GameObject&, SpriteRenderer&) {
                            test.AddSprite("new1", 1);
                        },
                        {"new1", "loose5", "member0"}},
        HierarchyChange{"AnObjectWithoutRenderersTakesOne",
                        [](RenderHierarchyChangeTest& test, GameObject&, SpriteRenderer&) {
                            GameObject& bare = test.m_engine.scene().CreateGameObject("bare");
                            // Draws once while the object has no renderer, so adding one later
                            // must bring an object already passed over into the index.
                            test.DrawFrame();
                            auto* sprite = bare.AddComponent<SpriteRenderer>();
                            sprite->SetSprite(test.MakeSprite("late20"));
                            sprite->SetSortingOrder(20);
                        },
                        {"loose5", "member0", "late20"}},
        HierarchyChange{"TheGroupGoes",
                        [](RenderHierarchyChangeTest& test, GameObject& group, SpriteRenderer& loose) {
                            // The loose sprite joins the group first, so destroying the group
                            // takes both sprites and the frame is empty.
                            loose.transform().SetParent(&group.transform());
                            test.m_engine.scene().Destroy(group);
                        },
                        {}},
        HierarchyChange{"TheGroupsSortingGroupGoes",
                        [](RenderHierarchyChangeTest& test, GameObject& group, SpriteRenderer&) {
                            // Destroys the component only. The object and its member stay, and the
                            // member now sorts by its own 0 ahead of loose5.
                            test.m_engine.scene().Destroy(*group.GetComponent<SortingGroup>());
                        },
                        {"member0", "loose5"}},
        HierarchyChange{"ALooseObjectBecomesAGroup",
                        [](RenderHierarchyChangeTest&, GameObject&, SpriteRenderer& loose) {
                            // The new group's 20 replaces the sprite's own 5 in the outer order,
                            // so it now draws after G at 10.
                            loose.gameObject().AddComponent<SortingGroup>()->SetSortingOrder(20);
                        },
                        {"member0", "loose5"}},
        HierarchyChange{"ARootMovesFirst",
                        [](RenderHierarchyChangeTest&, GameObject& group, SpriteRenderer& loose) {
                            // Puts the group at 5, level with the loose sprite, so that sibling
                            // order decides. Without the move below, the group would still come
                            // first.
                            group.GetComponent<SortingGroup>()->SetSortingOrder(5);
                            loose.transform().SetAsFirstSibling();
                        },
                        {"loose5", "member0"}}),
    [](const auto& info) { return std::string(info.param.name); });

using RenderGeometryTest = RenderSceneTest;

TEST_F(RenderGeometryTest, ASpriteSitsOnItsPivotAtPixelsPerUnitScale) {
    auto* renderer = m_engine.scene().CreateGameObject("prop").AddComponent<SpriteRenderer>();
    // A copy is made so that its rectangle and page size can be changed before the renderer
    // receives it.
    auto sprite = std::make_shared<Sprite>(*MakeSprite("prop", 100, 50, {0.5f, 0.0f}));
    sprite->rect = {20, 40, 100, 50};  // on a 200 x 100 page
    sprite->pageSize = {200, 100};
    renderer->SetSprite(sprite);
    renderer->transform().SetPosition({1.0f, 2.0f, 0.0f});

    ASSERT_EQ(DrawFrame(), (Names{"prop"}));
    // With 100 px to a unit and the camera centre at (270, 480), the position (1, 2) puts the
    // pivot at (370, 280). The left edge is 370 - 50 = 320 and the top is 280 - 50 = 230.
    const QuadDraw& quad = m_renderer.draws()[0].quad;
    // The pivot (bottom centre) lands at the camera centre + (100, 200) px, y down.
    ExpectNear(quad.corners[0], {320, 230}, "top-left");
    ExpectNear(quad.corners[1], {420, 230}, "top-right");
    ExpectNear(quad.corners[2], {420, 280}, "bottom-right");
    ExpectNear(quad.corners[3], {320, 280}, "bottom-left");
    // Page coordinates are the rectangle divided by the page size: 20 / 200 = 0.1 and 40 / 100 =
    // 0.4. The far corner is 120 / 200 = 0.6 and 90 / 100 = 0.9.
    ExpectNear(quad.uv[0], {0.1f, 0.4f}, "uv top-left");
    ExpectNear(quad.uv[2], {0.6f, 0.9f}, "uv bottom-right");
}

TEST_F(RenderGeometryTest, FlipsMirrorAboutThePivotAndReadThePageBackwards) {
    struct Case {
        bool flipX;
        bool flipY;
        Vector2 topLeft;  // corners[0], px
        Vector2 uvTopLeft;
    };
    // A 100 x 100 sprite with its pivot a quarter in from the left and the bottom.
    const Case cases[] = {
        {false, false, {245, 405}, {0, 0}},
        {true, false, {195, 405}, {1, 0}},
        {false, true, {245, 455}, {0, 1}},
        {true, true, {195, 455}, {1, 1}},
    };
    // The pivot lies at (270, 480). Unflipped, the left edge is 25 px before it, at 245, and the
    // top 75 px above it, at 405. Flipping x leaves 75 px on the left, giving 195; flipping y
    // leaves 25 px above, giving 455.
    SpriteRenderer* renderer = m_engine.scene().CreateGameObject("s").AddComponent<SpriteRenderer>();
    renderer->SetSprite(MakeSprite("s", 100, 100, {0.25f, 0.25f}));
    for (const Case& c : cases) {
        renderer->SetFlipX(c.flipX);
        renderer->SetFlipY(c.flipY);
        ASSERT_EQ(DrawFrame().size(), 1u);
        const QuadDraw& quad = m_renderer.draws()[0].quad;
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        ExpectNear(quad.corners[0], c.topLeft, "top-left");
        // The corners keep their places on the screen, with corners[0] still the top left; a flip
        // moves the quad and exchanges the texture coordinates.
        ExpectNear(quad.corners[2], c.topLeft + Vector2{100, 100}, "bottom-right");
        ExpectNear(quad.uv[0], c.uvTopLeft, "uv top-left");
        ExpectNear(quad.uv[2], Vector2{1, 1} - c.uvTopLeft, "uv bottom-right");
    }
}

TEST_F(RenderGeometryTest, ParentsTurnAndScaleTheQuad) {
    GameObject& parent = m_engine.scene().CreateGameObject("parent");
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    SpriteRenderer& sprite = AddSprite("s", 0, &parent.transform());
    sprite.transform().SetLocalPosition({1, 0, 0});  // 2 units up once turned and scaled

    ASSERT_EQ(DrawFrame().size(), 1u);
    // The sprite's own top-left corner is (-0.5, 0.5) units. Doubled it is (-1, 1), and a quarter
    // turn makes it (-1, -1). That is 100 px left of and 100 px below the centre at (270, 280),
    // hence (170, 380).
    const QuadDraw& quad = m_renderer.draws()[0].quad;
    // The sprite's top edge now faces left; it covers 200 x 200 px around (270, 280).
    ExpectNear(quad.corners[0], {170, 380}, "top-left");
    ExpectNear(quad.corners[1], {170, 180}, "top-right");
    ExpectNear(quad.corners[2], {370, 180}, "bottom-right");
}

TEST_F(RenderGeometryTest, TheColourReachesTheQuad) {
    const Color tint{0.2f, 0.4f, 0.6f, 0.5f};
    AddSprite("s", 0).SetColor(tint);
    ASSERT_EQ(DrawFrame().size(), 1u);
    EXPECT_EQ(m_renderer.draws()[0].quad.color, tint);
}

TEST_F(RenderGeometryTest, SpritesWhollyOutsideTheViewAreCulled) {
    struct Case {
        Vector2 position;  // units; the view spans x in +-2.7, y in +-4.8, a sprite is 1 x 1
        bool drawn;
    };
    // The sprite reaches 0.5 from its centre. At x = 3.1 its edge is at 2.6, inside the 2.7 limit;
    // at 3.3 it is at 2.8, outside. In y, 5.2 gives 4.7 against 4.8, and 5.4 gives 4.9.
    const Case cases[] = {
        {{0, 0}, true},    {{3.1f, 0}, true},  {{3.3f, 0}, false},  {{-3.3f, 0}, false},
        {{0, 5.2f}, true}, {{0, 5.4f}, false}, {{0, -5.4f}, false}, {{3.1f, 5.2f}, true},
    };
    SpriteRenderer& sprite = AddSprite("s", 0);
    for (const Case& c : cases) {
        sprite.transform().SetPosition(Vector3(c.position));
        EXPECT_EQ(DrawFrame().size(), c.drawn ? 1u : 0u) << c.position.x << ", " << c.position.y;
    }
    // The cull is conservative: a turned or stretched sprite whose centre is far out still draws.
    struct Shape {
        Vector2 position;
        Vector3 euler;
        Vector3 scale;
        bool drawn;
    };
    // In the last case the turned sprite reaches (0.5 + 2) x 0.707 = 1.77 down from its centre, to
    // about 4.93, above the view's 4.8. A bounding circle of radius 2.06 would reach 4.64 and draw
    // it, so the test must follow the turned shape.
    const Shape shapes[] = {
        {{4.0f, 0}, {0, 0, 0}, {4, 1, 1}, true},    // reaches in to x = 2
        {{4.5f, 0}, {0, 0, 90}, {1, 4, 1}, true},   // turned: its length lies along x
        {{4.5f, 0}, {0, 0, 0}, {1, 4, 1}, false},   // its length along y misses
        {{0, 6.7f}, {0, 0, 45}, {1, 4, 1}, false},  // a diagonal whose corner stops above the top
    };
    for (const Shape& shape : shapes) {
        sprite.transform().SetPosition(Vector3(shape.position));
        sprite.transform().SetLocalEulerAngles(shape.euler);
        sprite.transform().SetLocalScale(shape.scale);
        EXPECT_EQ(DrawFrame().size(), shape.drawn ? 1u : 0u)
            << shape.position.x << ", " << shape.position.y << " turned " << shape.euler.z;
    }
    // Turn and scale are reset so that the last check depends on the camera's position alone.
    sprite.transform().SetLocalEulerAngles({0, 0, 0});
    sprite.transform().SetLocalScale({1, 1, 1});
    // Moving the camera brings a culled sprite back.
    sprite.transform().SetPosition({10, 0, 0});
    m_camera->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(DrawFrame(), (Names{"s"}));
}

using RenderFrameTest = RenderSceneTest;

TEST_F(RenderFrameTest, TheCameraClearsTheFrameAndWithoutOneOnlyOverlaysDraw) {
    const Color background{0.1f, 0.2f, 0.3f, 1.0f};
    m_camera->SetBackgroundColor(background);
    AddSprite("s", 0);
    DrawFrame();
    EXPECT_EQ(m_renderer.clearColor(), background);
    EXPECT_EQ(m_renderer.framesEnded(), 1u);

    m_camera->SetEnabled(false);
    int overlayRuns = 0;
    Connection overlay = m_system.AddOverlayPass(0, [&](Renderer&) { ++overlayRuns; });
    EXPECT_TRUE(DrawFrame().empty());
    // With no enabled camera to supply a background, the clear colour falls back to the system's
    // default definition, not to the last camera's colour.
    EXPECT_EQ(m_renderer.clearColor(), RenderSystemDef{}.clearColor);
    EXPECT_EQ(overlayRuns, 1);
}

TEST(RenderFrameOff, ARunThatDrawsNoFramesStillDrawsOneWhenAsked) {
    NullRenderer renderer;
    Engine engine;
    RenderSystem& system = engine.AddService<RenderSystem>(engine, renderer, RenderSystemDef{.drawsFrames = false});
    engine.Step(0.1);
    EXPECT_EQ(renderer.framesEnded(), 0u);
    // The setting stops Step from drawing but not a direct request.
    system.RenderFrame();
    EXPECT_EQ(renderer.framesEnded(), 1u);
}

TEST(RenderFrameHeld, HeldFramesAreNeitherDrawnNorPresentedUntilLetGo) {
    NullRenderer renderer;
    Engine engine;
    RenderSystem& system = engine.AddService<RenderSystem>(engine, renderer);
    system.HoldFrames(true);
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(renderer.framesEnded(), 0u);
    system.HoldFrames(false);
    engine.Step(0.1);
    // The two held steps are not made up for later: one step after release gives one frame.
    EXPECT_EQ(renderer.framesEnded(), 1u);
}

TEST_F(RenderFrameTest, OverlaysRunAfterTheWorldInOrderEachOnACleanOutput) {
    AddSprite("world", 0);
    const SpritePtr marker = MakeSprite("marker");
    std::vector<std::string> ran;
    auto pass = [&](const std::string& name) {
        // The name is captured by value because the parameter is gone by the time the pass runs.
        // The other captures are references to locals that outlive the frame.
        return [&, name](Renderer& renderer) {
            ran.push_back(name);
            // Draws with the marker's texture, so each pass shows up as "marker" in the names
            // DrawFrame returns.
            renderer.Draw({marker->texture});
            renderer.SetClip(RectInt{0, 0, 1, 1});  // must not leak into the next pass
            renderer.SetTarget(marker->texture);
        };
    };
    // Added out of order on purpose. The passes run by ascending number, and the two at 10 in the
    // order they were added.
    Connection late = m_system.AddOverlayPass(10, pass("late"));
    Connection early = m_system.AddOverlayPass(-5, pass("early"));
    Connection tie = m_system.AddOverlayPass(10, pass("lateTie"));

    EXPECT_EQ(DrawFrame(), (Names{"world", "marker", "marker", "marker"}));
    EXPECT_EQ(ran, (Names{"early", "late", "lateTie"}));
    // Draw 0 is the world sprite, so the loop begins with the first overlay. Each pass leaves a
    // clip and a target set, and the next must find neither.
    for (size_t i = 1; i < m_renderer.draws().size(); ++i) {
        EXPECT_FALSE(m_renderer.draws()[i].clip.has_value());
        EXPECT_TRUE(m_renderer.draws()[i].target.IsNull());
    }

    ran.clear();
    late.Disconnect();
    DrawFrame();
    EXPECT_EQ(ran, (Names{"early", "lateTie"}));
}

TEST_F(RenderFrameTest, APassRemovedByAnEarlierPassDoesNotRunThatFrame) {
    std::vector<std::string> ran;
    // Declared before the first pass so that its lambda can refer to it; the connection is
    // assigned once the second pass is added, before any frame runs.
    Connection second;
    Connection first = m_system.AddOverlayPass(0, [&](Renderer&) {
        ran.push_back("first");
        // The removal happens while the passes are being run, so whether a pass is still connected
        // must be decided just before its turn and not at the start of the frame.
        second.Disconnect();
    });
    second = m_system.AddOverlayPass(1, [&](Renderer&) { ran.push_back("second"); });
    DrawFrame();
    EXPECT_EQ(ran, (Names{"first"}));
}

}  // namespace
}  // namespace engine::test
