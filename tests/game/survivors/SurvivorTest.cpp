/*
 * Supplies the setup that the survivor tests share. The constructor registers the world's
 * component types and the sprite resolver; after that the spawn helpers make survivors from the
 * shipped templates, with match data from Place. ComputerRoom goes on from there and puts a
 * computer survivor into a room with its building plan at a standstill. RunFrames stretches game
 * time for long scenarios, and PropsIn and CountIn read back what was built.
 */
#include "SurvivorTest.h"

#include "engine/anim/AnimationSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameDriver.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "framework/templates/AtlasSpriteResolver.h"
#include "game/survivors/AIBuildController.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"
#include "game/world/WorldComponentTypes.h"

namespace survivor_test {
namespace {

constexpr int kRichPurse = 1'000'000;

// Loads the template, copies it into the scene and places it before the match data is handed over.
// T has to be a component of the copy's top object, because GetComponent is asked there and not in
// its children.
template <class T>
T& Spawn(engine::Engine& engine, const std::string& path, engine::Vector2 at,
         const hushvale::MatchInfo& place) {
    const auto found = engine::Resources::For(engine).Load<engine::Template>(path);
    EXPECT_TRUE(found) << path;
    engine::GameObject* copy = engine::Instantiator::Instantiate(*found, engine.scene());
    copy->transform().SetPosition(engine::Vector3(at));
    T* survivor = copy->GetComponent<T>();
    EXPECT_TRUE(survivor) << path;
    survivor->UpdateMatchInfo(place);
    return *survivor;
}

}  // namespace

// The rows are drawn from the top down, so the last one is y 0. Rows two to five are thus y 5 to
// 2, the 5 by 4 area given by innerMin and innerSize, and the gap in the sixth ground row at
// column 2 is the way out. Marks, ground and inner area must be changed together.
world_test::RoomFixture TwentyPlaceRoom() {
    return {
        .marks = {".......", ".PPSB..", ".PPPPP.", ".PPPPP.", ".PPPPP.", "..LD...", "..F...."},
        .path = {},
        .ground = {"#######", "#_____#", "#_____#", "#_____#", "#_____#", "##_####", "_______"},
        .innerMin = {1.0f, 2.0f},
        .innerSize = {5.0f, 4.0f},
    };
}

SurvivorTest::SurvivorTest() {
    hushvale::WorldComponentTypes::RegisterShared();
    engine::AnimationSprites::For(m_engine).SetResolver(&framework::AtlasSpriteResolver::Resolve);
}

// look picks the configured appearance, while charactorId tells the survivors of a match apart and
// gives the name: 3 becomes "Student3". Several survivors may share a look.
hushvale::MatchInfo SurvivorTest::Place(int look, int charactorId, bool mine) {
    hushvale::MatchInfo place;
    place.NickName = "Student" + std::to_string(charactorId);
    place.Charactor_ConfigID = look;
    place.CharactorID = charactorId;
    place.IsFill = true;
    place.isMine = mine;
    return place;
}

hushvale::AICharactor& SurvivorTest::SpawnComputer(engine::Vector2 at, int look, int charactorId) {
    return Spawn<hushvale::AICharactor>(m_engine, "CharactorPrefab/AICharactor", at,
                                        Place(look, charactorId, false));
}

hushvale::MainCharactorController& SurvivorTest::SpawnPlayer(engine::Vector2 at, int look) {
    // The player gets character id 0, which keeps it distinct from computer survivors, whose
    // default is 1.
    return Spawn<hushvale::MainCharactorController>(m_engine, "CharactorPrefab/MainCharactor", at,
                                                    Place(look, 0, true));
}

void SurvivorTest::RunFrames(long frames, double frameSeconds) {
    // A frame is at most Time::kMaximumDeltaTime of real time; the time scale stretches it.
    const double scale = frameSeconds / engine::Time::kMaximumDeltaTime;
    m_engine.time().SetTimeScale(static_cast<float>(scale < 1.0 ? 1.0 : scale));
    engine::HeadlessDriver(m_engine, scale < 1.0 ? frameSeconds : engine::Time::kMaximumDeltaTime)
        .RunFrames(frames);
    // Put back so that frames run later by other helpers are not stretched as well.
    m_engine.time().SetTimeScale(1.0f);
}

hushvale::AIBuildController& SurvivorTest::ComputerRoom(hushvale::RoomController& room, bool rich) {
    hushvale::AICharactor& survivor = SpawnComputer(room.GetRoomInfo().bedFront.xy());
    EXPECT_TRUE(survivor.AttachRoom(room));
    auto* plan = room.GetComponent<hushvale::AIBuildController>();
    // Attaching may already have given the room a plan; a second one is added only if it has none.
    if (!plan) {
        plan = room.gameObject().AddComponent<hushvale::AIBuildController>();
        plan->Init(room);
    }
    // Stopped in both cases, so that the plan does not build by itself between the steps a test
    // runs by hand.
    plan->StopBuild();
    if (rich) {
        survivor.SetCoin(kRichPurse);
        survivor.SetPower(kRichPurse);
    }
    return *plan;
}

std::vector<std::string> SurvivorTest::PropsIn(const hushvale::RoomController& room) {
    std::vector<std::string> props;
    for (const auto& handle : room.UpLevelObjs()) {
        // A place may have lost its object or may hold no prop; both are skipped, so the list can
        // be shorter than the number of places.
        const hushvale::RoomPropsObj* prop = handle ? handle->TargetProp() : nullptr;
        if (prop) props.push_back(prop->PropName() + " " + std::to_string(prop->Level()));
    }
    return props;
}

int SurvivorTest::CountIn(const hushvale::RoomController& room, const std::string& propName) {
    int count = 0;
    for (const auto& handle : room.UpLevelObjs()) {
        const hushvale::RoomPropsObj* prop = handle ? handle->TargetProp() : nullptr;
        // Compares the bare name, so props of every level count together, unlike the entries of
        // PropsIn, which end in the level.
        if (prop && prop->PropName() == propName) ++count;
    }
    return count;
}

}  // namespace survivor_test
