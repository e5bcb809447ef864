/*
 * Implements the shared fixture of the ghost tests: it replaces battle tables, spawns ghosts and
 * survivors from the shipped templates, steps the engine without a display and reads blood bars.
 * The constructor prepares component types, sprites and saving before a test can create anything.
 * Spawned characters get their match info first and are then registered with GameMain, through
 * which the rest of the game finds them. Tables, events and GameMain are reached through static
 * access, so the helpers change state beyond the fixture object.
 */
#include "GhostTest.h"

#include "engine/anim/AnimationSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/FrameDriver.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/templates/AtlasSpriteResolver.h"
#include "game/data/ConfigController.h"
#include "game/data/GameSaveController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/BloodController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/WorldComponentTypes.h"

namespace ghost_test {
namespace {

using hushvale::GhostAILevel;

constexpr std::string_view kGhostTemplate = "CharactorPrefab/GhostCharactor";
constexpr std::string_view kSurvivorTemplate = "CharactorPrefab/AICharactor";
constexpr std::string_view kHeadName = "Head";

// Returns the owning pointer by reference so that UseTable can swap the table in place. Level2Man
// leaves the switch and ends up at the main table.
std::unique_ptr<hushvale::GhostBattleConfig>& TableOf(GhostAILevel table) {
    hushvale::ConfigController& config = *hushvale::ConfigController::Instance();
    switch (table) {
        case GhostAILevel::LevelLow: return config.ghostBattleConfig1;
        case GhostAILevel::LevelMedium: return config.ghostBattleConfig2;
        case GhostAILevel::LevelHigh: return config.ghostBattleConfig3;
        case GhostAILevel::Level2Man: break;
    }
    return config.mainGhostBattleConfig;
}

engine::GameObject& Instantiate(engine::Engine& engine, std::string_view path) {
    const auto found = engine::Resources::For(engine).Load<engine::Template>(std::string(path));
    EXPECT_TRUE(found) << path;
    return *engine::Instantiator::Instantiate(*found, engine.scene());
}

}  // namespace

// Component types are registered first, since templates are instantiated from them. The in-memory
// store keeps the kill counts and other saved values of a test out of persistent preferences.
GhostTest::GhostTest() {
    hushvale::WorldComponentTypes::RegisterShared();
    engine::AnimationSprites::For(m_engine).SetResolver(&framework::AtlasSpriteResolver::Resolve);
    hushvale::GameSaveController::SetStoreFactory([] { return engine::PreferenceStore::InMemory(); });
}

GhostTest::~GhostTest() {
    // The events are static and outlive the fixture; a subscriber left behind could be called in
    // the next test with references to objects that are gone.
    hushvale::GameResponse::ClearAll();
}

hushvale::GhostConfig GhostTest::Row(int level, float blood, float attack, float attackSpeed, int attck2Uplevel) {
    hushvale::GhostConfig row;
    row.level = level;
    row.blood = blood;
    row.attack = attack;
    row.attackSpeed = attackSpeed;
    row.attck2Uplevel = attck2Uplevel;
    return row;
}

void GhostTest::UseTable(GhostAILevel table, const std::vector<hushvale::GhostConfig>& rows) {
    auto replacement = std::make_unique<hushvale::GhostBattleConfig>();
    replacement->__GhostConfig = rows;
    // Runs after the rows are set and before the table is put in place, so the game never sees an
    // unprocessed one. The assignment destroys the old table, so nothing may still point into it.
    replacement->Process();
    TableOf(table) = std::move(replacement);
}

// The same rows go into all four tables, so a test gets its numbers whichever AI level the ghost
// uses.
void GhostTest::UseTables(const std::vector<hushvale::GhostConfig>& rows) {
    for (GhostAILevel table :
         {GhostAILevel::LevelLow, GhostAILevel::LevelMedium, GhostAILevel::LevelHigh, GhostAILevel::Level2Man})
        UseTable(table, rows);
}

// GhostPlace(3, 7) describes look 3 with id 7 and the nickname Hunter7.
hushvale::MatchInfo GhostTest::GhostPlace(int look, int charactorId) {
    hushvale::MatchInfo place;
    place.NickName = "Hunter" + std::to_string(charactorId);
    place.Charactor_ConfigID = look;
    place.CharactorID = charactorId;
    place.IsFill = true;
    return place;
}

// The probe is a bare object with just the parts a test needs. Unlike SpawnGhost, this does not
// register it with GameMain, and it sets level 1 by hand.
ProbeGhost& GhostTest::SpawnProbe(int look) {
    engine::GameObject& probe = scene().CreateGameObject("Probe");
    // The shipped ghost's head display, copied onto the probe.
    engine::GameObject& shipped = Instantiate(m_engine, kGhostTemplate);
    // The clone is attached to the probe, so the list of children being walked does not change.
    // The head is in place before ProbeGhost is added, and the shipped ghost is destroyed once the
    // copy exists.
    for (engine::Transform* child : shipped.transform().children()) {
        if (child->gameObject().name() == kHeadName)
            engine::Instantiator::Clone(child->gameObject(), {.parent = &probe.transform()});
    }
    scene().Destroy(shipped);
    auto* ghost = probe.AddComponent<ProbeGhost>();
    ghost->UpdateMatchInfo(GhostPlace(look, 1));
    ghost->OnLevelUp(1);
    return *ghost;
}

// The ghost is placed and registered but not released; a test calls MakeActive when it should take
// part.
hushvale::GhostCharactor& GhostTest::SpawnGhost(engine::Vector2 at, int look, int charactorId) {
    engine::GameObject& copy = Instantiate(m_engine, kGhostTemplate);
    copy.transform().SetPosition(engine::Vector3(at));
    auto* ghost = copy.GetComponent<hushvale::GhostCharactor>();
    EXPECT_TRUE(ghost);
    ghost->UpdateMatchInfo(GhostPlace(look, charactorId));
    hushvale::GameMain::Instance()->RegisterGhost(*ghost);
    return *ghost;
}

hushvale::BaseCharactor& GhostTest::SpawnSleeper(RoomController& room, int charactorId, bool mine) {
    engine::GameObject& copy = Instantiate(m_engine, kSurvivorTemplate);
    // The survivor stands at the front of the bed in this room, so the room must already be built.
    copy.transform().SetPosition(room.GetRoomInfo().bedFront);
    auto* survivor = copy.GetComponent<hushvale::BaseCharactor>();
    hushvale::MatchInfo place;
    place.NickName = "Student" + std::to_string(charactorId);
    place.Charactor_ConfigID = 1;
    place.CharactorID = charactorId;
    place.IsFill = true;
    place.isMine = mine;
    survivor->UpdateMatchInfo(place);
    EXPECT_TRUE(survivor->AttachRoom(room));
    hushvale::GameMain* main = hushvale::GameMain::Instance();
    main->RegisterSurvivor(*survivor);
    // Makes this survivor the player's own, which decides whose kills count in the life story.
    if (mine) main->SetMineManCharactor(survivor);
    return *survivor;
}

// Runs one routine on the ghost until it ends or the time is up. The wrapper waits for the inner
// routine and then sets the flag, which is how the loop learns of the end.
void GhostTest::Run(hushvale::BaseGhostController& ghost, engine::Routine routine, double seconds) {
    bool done = false;
    auto wrapped = [](engine::Routine inner, bool& finished) -> engine::Routine {
        co_yield std::move(inner);
        finished = true;
    };
    const engine::RoutineId id = ghost.StartRoutine(wrapped(std::move(routine), done));
    engine::HeadlessDriver driver(m_engine);
    for (double waited = 0.0; !done && waited < seconds; waited += engine::HeadlessDriver::kDefaultFrameSeconds)
        driver.RunFrames(1);
    // Needed when time runs out: the wrapper holds a reference to the local `done` and would write
    // to it after this function has returned.
    ghost.StopRoutine(id);
}

void GhostTest::Step(double seconds, double frameSeconds) {
    // Step(0.1, 0.1) is a single frame, which the tests use to look at the ghost after every step.
    engine::HeadlessDriver(m_engine, frameSeconds).RunSeconds(seconds);
}

// The fill is the horizontal scale of the sprite. A missing bar or sprite gives -1, which cannot
// be confused with an empty bar at 0.
float GhostTest::Fill(const hushvale::BloodController* bar) {
    const engine::SpriteRenderer* fill = bar ? bar->BloodSprite() : nullptr;
    return fill ? fill->transform().localScale().x : -1.0f;
}

// A missing bar or label reads as empty text, so a test can compare the result without checking
// for null.
std::string GhostTest::Label(const hushvale::BloodController* bar) {
    const engine::TextRenderer* label = bar ? bar->LvText() : nullptr;
    return label ? label->text() : std::string();
}

}  // namespace ghost_test
