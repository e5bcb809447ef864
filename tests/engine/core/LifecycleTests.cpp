/*
 * Checks the order and timing of component hooks as objects are created, switched on and off, and
 * destroyed. Recorder components append their tag and hook name to one global list, and tests
 * compare that list with the expected sequence after stepping the engine. Awake and OnEnable run
 * at once on an active object, while Start and the update hooks wait for a frame. Destroying also
 * runs its hooks at once, but memory is freed later, in a step, and several tests depend on that
 * gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Handle;

constexpr double kFrame = 1.0 / 60.0;

// Shared by all recorders, whichever object they sit on, so calls from different objects keep
// their relative order.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    // The tag tells recorders apart in the list: one made with "C" writes "C.Update".
    explicit Recorder(std::string tag = "R") : m_tag(std::move(tag)) {}

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(const char* hook) { g_calls.push_back(m_tag + "." + hook); }

private:
    std::string m_tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list outlives each test, and an engine being torn down still runs destroy hooks, so
    // entries from the test before may be waiting here.
    void SetUp() override { g_calls.clear(); }
    Engine m_engine;
    engine::Scene& scene() { return m_engine.scene(); }
};

TEST_F(LifecycleTest, HooksRunInOrderOverAFrameAndADestroy) {
    GameObject& go = scene().CreateGameObject("a");
    go.AddComponent<Recorder>();
    m_engine.Step(kFrame);
    scene().Destroy(go);
    // A further frame after the destroy must add nothing: no late update and no second OnDestroy.
    m_engine.Step(kFrame);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate",
                                                  "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject& go = scene().CreateGameObject("inactive");
    // Has to come before AddComponent, which would otherwise run Awake on the active object
    // straight away.
    go.SetActive(false);
    go.AddComponent<Recorder>();
    m_engine.Step(kFrame);
    EXPECT_TRUE(g_calls.empty());
    go.SetActive(true);
    // Both hooks have run inside SetActive, with no frame stepped in between.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(g_calls.back(), "R.OnEnable");
    // Switching off and on again repeats OnEnable, but Awake belongs to the first activation
    // alone.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "R.Awake"), 1);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndSkipsTheirUpdates) {
    GameObject& parent = scene().CreateGameObject("parent");
    GameObject& child = scene().CreateGameObject("child", &parent.transform());
    child.AddComponent<Recorder>("C");
    m_engine.Step(kFrame);
    // Clears the child's hooks from its first frame, so that what follows comes from the parent's
    // deactivation.
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent.
    EXPECT_TRUE(child.activeSelf());
    m_engine.Step(kFrame);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsWhenFirstEnabled) {
    GameObject& go = scene().CreateGameObject("a");
    auto* recorder = go.AddComponent<Recorder>();
    recorder->SetEnabled(false);
    // Adding the component has already run Awake and OnEnable, and disabling it OnDisable.
    // Removing those leaves a list that must stay empty while it is disabled.
    g_calls.clear();
    m_engine.Step(kFrame);
    EXPECT_EQ(g_calls, (std::vector<std::string>{}));
    recorder->SetEnabled(true);
    m_engine.Step(kFrame);
    // Awake is absent because it ran when the component was added. Start was held back until now
    // and comes before the first Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

// Creates one object and destroys another from inside Update.
class Spawner final : public Component {
public:
    // Handles are used because the victim is destroyed while this component lives on, and a plain
    // pointer could not tell.
    Handle<GameObject> victim;
    Handle<GameObject> spawned;

protected:
    void Update() override {
        // Once the new object exists the handle is set, so later frames do nothing and exactly one
        // object is made.
        if (spawned) return;
        GameObject& fresh = scene().CreateGameObject("spawned");
        fresh.AddComponent<Recorder>("S");
        spawned = &fresh;
        // Destroys an object in the middle of the update pass, while the engine is still going
        // through its components.
        if (victim) scene().Destroy(*victim);
    }
};

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedDuringUpdateAreSafe) {
    GameObject& victim = scene().CreateGameObject("victim");
    victim.AddComponent<Recorder>("V");
    GameObject& spawnerObject = scene().CreateGameObject("spawner");
    auto* spawner = spawnerObject.AddComponent<Spawner>();
    spawner->victim = &victim;
    // The victim updates before the spawner (creation order), then is destroyed.
    m_engine.Step(kFrame);
    EXPECT_TRUE(spawner->victim.IsNull());
    EXPECT_FALSE(spawner->spawned.IsNull());
    auto count = [](const std::string& call) { return std::count(g_calls.begin(), g_calls.end(), call); };
    EXPECT_EQ(count("V.Update"), 1);
    EXPECT_EQ(count("V.LateUpdate"), 0);  // destroyed before LateUpdate
    // The hook has run by the end of the frame, exactly once, even though the destroy came from
    // inside another component's Update.
    EXPECT_EQ(count("V.OnDestroy"), 1);
    // The new object awakes at once but first updates on the next frame, after Start.
    EXPECT_EQ(count("S.Awake"), 1);
    EXPECT_EQ(count("S.Update"), 0);
    m_engine.Step(kFrame);
    EXPECT_EQ(count("S.Start"), 1);
    // A count of one also shows that the new object did not catch up on the frame it missed.
    EXPECT_EQ(count("S.Update"), 1);
}

// Overrides one hook more than its base; the base's own overrides must keep running.
class FixedRecorder final : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void FixedUpdate() override { Record("FixedUpdate"); }
};

TEST_F(LifecycleTest, HooksAClassLeavesAloneAreDroppedWhileEveryOverrideKeepsItsTurnAndOrder) {
    scene().CreateGameObject("first").AddComponent<Recorder>("A");
    // Overrides no hook at all and sits between the two recorders, so leaving it out of the passes
    // must not disturb their order.
    struct Idle final : Component {};
    scene().CreateGameObject("plain").AddComponent<Idle>();
    scene().CreateGameObject("second").AddComponent<FixedRecorder>("B");
    m_engine.Step(kFrame);  // starts everyone
    // The first frame also holds Awake, OnEnable and Start, which would not repeat in the frames
    // compared below.
    g_calls.clear();
    // One fixed step a frame.
    for (int frame = 0; frame < 3; ++frame) m_engine.Step(engine::Time::kDefaultFixedStep);
    // Each phase finishes for all objects before the next begins, and within a phase creation
    // order holds. A has no FixedUpdate, so only B appears there.
    const std::vector<std::string> frameCalls = {"B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
                                                 "B.LateUpdate"};
    std::vector<std::string> expected;
    for (int frame = 0; frame < 3; ++frame) expected.insert(expected.end(), frameCalls.begin(), frameCalls.end());
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, HandlesReadNullAtOnceAndStayNullWhenTheSlotIsReused) {
    GameObject& go = scene().CreateGameObject("a");
    auto* recorder = go.AddComponent<Recorder>();
    Handle<GameObject> objectHandle = &go;
    Handle<Recorder> componentHandle = recorder;
    // A handle to a derived type converts to one of its base and must turn null along with it.
    Handle<Component> baseHandle = componentHandle;
    scene().Destroy(go);
    // No frame has been stepped yet, so the object's memory may still be there; handles report the
    // destroy, not the release.
    EXPECT_TRUE(objectHandle.IsNull());
    EXPECT_TRUE(componentHandle.IsNull());
    EXPECT_TRUE(baseHandle.IsNull());
    // Frees the destroyed object and its component, so that the new ones below can land in their
    // slots.
    m_engine.Step(kFrame);
    // New objects may take the freed slots; the old handles must not see them.
    for (int i = 0; i < 8; ++i) scene().CreateGameObject("new").AddComponent<Recorder>();
    EXPECT_TRUE(objectHandle.IsNull());
    EXPECT_TRUE(componentHandle.IsNull());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject& go = scene().CreateGameObject("a");
    auto* recorder = go.AddComponent<Recorder>();
    scene().Destroy(*recorder);
    // The lookup stops finding the component at once, whereas components() is checked only after
    // the step that removes it.
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    m_engine.Step(kFrame);
    EXPECT_TRUE(go.components().empty());
    EXPECT_FALSE(go.IsDestroyed());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower final : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine::CapturingLogSink log;
    // Created first, so that its Update throws before the recorder's turn comes. If the exception
    // left the loop, the recorder's Update would be missing.
    scene().CreateGameObject("t").AddComponent<Thrower>();
    scene().CreateGameObject("r").AddComponent<Recorder>();
    m_engine.Step(kFrame);
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "boom"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "R.Update"), g_calls.end());
}

TEST_F(LifecycleTest, FindObjectOfTypeAnswersTheFirstActiveInHierarchyOrder) {
    GameObject& first = scene().CreateGameObject("first");
    GameObject& inactive = scene().CreateGameObject("inactive", &first.transform());
    inactive.AddComponent<Recorder>("inactive");
    // Switched off, this recorder must be passed over although it comes earlier in the hierarchy
    // than the expected one.
    inactive.SetActive(false);
    GameObject& deep = scene().CreateGameObject("deep", &first.transform());
    auto* expected = deep.AddComponent<Recorder>("deep");
    scene().CreateGameObject("later").AddComponent<Recorder>("later");
    EXPECT_EQ(scene().FindObjectOfType<Recorder>(), expected);
    EXPECT_EQ(scene().FindObjectsOfType<Recorder>().size(), 2u);
    // Passing true counts inactive objects too, which raises the result from 2 to 3.
    EXPECT_EQ(scene().FindObjectsOfType<Recorder>(true).size(), 3u);
}

TEST_F(LifecycleTest, UnloadKeepsObjectsMarkedToSurvive) {
    GameObject& kept = scene().CreateGameObject("kept");
    GameObject& keptChild = scene().CreateGameObject("child", &kept.transform());
    GameObject& dropped = scene().CreateGameObject("dropped");
    // Handles are taken before the unload because the reference to the dropped object is of no use
    // afterwards.
    Handle<GameObject> keptHandle = &kept, childHandle = &keptChild, droppedHandle = &dropped;
    // Marking a child must keep its whole tree. If the mark stayed on the child, its parent would
    // go and the path looked up at the end would not exist.
    scene().KeepAcrossLoads(keptChild);  // marks the root
    scene().Unload();
    m_engine.Step(kFrame);
    EXPECT_TRUE(keptHandle && childHandle);
    EXPECT_TRUE(droppedHandle.IsNull());
    EXPECT_EQ(scene().Find("kept/child"), &keptChild);
}

}  // namespace

namespace {

// Regression: hooks that run while their object is being destroyed.
class SelfMover final : public engine::Component {
public:
    // Set by the test before the destroy; while it is null, the hook does not try to move.
    engine::Transform* newParent = nullptr;
    int destroyCalls = 0;

protected:
    void OnDestroy() override {
        // Counted first, so that a nested destroy running the hook again would show up as 2.
        ++destroyCalls;
        if (newParent) transform().SetParent(newParent);  // refused: the object is dying
        scene().Destroy(gameObject());                    // a second destroy is a no-op
    }
};

TEST(DestroyHookTest, ADyingObjectCannotBeReparentedOrDestroyedTwice) {
    engine::Engine engine;
    engine::GameObject& keeper = engine.scene().CreateGameObject("keeper");
    engine::GameObject& dying = engine.scene().CreateGameObject("dying");
    auto* mover = dying.AddComponent<SelfMover>();
    mover->newParent = &keeper.transform();
    engine.scene().Destroy(dying);
    // The component can still be read here because its memory is not freed until the next step.
    EXPECT_EQ(mover->destroyCalls, 1);
    // A move that got through would leave the keeper listing a child that is about to be freed.
    EXPECT_EQ(keeper.transform().childCount(), 0u);
    engine.Step(kFrame);  // frees the dying object; the keeper must not list it
    EXPECT_EQ(keeper.transform().childCount(), 0u);
}

// Regression: a destroy hook at the end of a run may still ask the engine for its scene.
class SceneAsker final : public engine::Component {
public:
    // Static because the component is gone along with its engine by the time the test reads the
    // count.
    static inline size_t seenObjects = 0;

protected:
    // Goes from the scene to the engine and back, so the engine must still be able to give out its
    // scene during teardown.
    void OnDestroy() override { seenObjects = scene().engine().scene().ObjectCount(); }
};

TEST(DestroyHookTest, TeardownHooksCanStillReachTheScene) {
    {
        engine::Engine engine;
        // Nothing destroys this object by hand: the hook runs when the engine goes out of scope at
        // the closing brace.
        engine.scene().CreateGameObject("asker").AddComponent<SceneAsker>();
    }
    // At least one, as the object whose hook is running still counts. Zero would mean that the
    // hook never ran or saw an empty scene.
    EXPECT_GE(SceneAsker::seenObjects, 1u);
}

}  // namespace
