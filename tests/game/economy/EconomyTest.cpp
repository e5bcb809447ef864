/*
 * Supplies the survivors, stepping, configuration changes and lookups shared by the economy tests.
 * PlayersRoom builds a room, spawns a player and attaches the two, storing both in the fixture;
 * Builder and PlaceAt then work on that stored room and throw if it isn't ready. PatchConfig has
 * to run before a room is built, since it replaces the text from which the configuration is
 * loaded.
 */
#include "EconomyTest.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/FrameDriver.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/data/ConfigController.h"
#include "game/economy/BuildController.h"
#include "game/match/MatchInfo.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/MainCharactorController.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"
#include "game/world/WorldLayers.h"

namespace economy_test {
namespace {

constexpr float kCharactorRadius = 0.3f;  // units
constexpr int kLook = 1;                  // a shipped survivor look
// Serves both as the asset to load and as the path for which PatchConfig substitutes its text.
constexpr std::string_view kBaseConfig = "Config/baseConfig";
constexpr engine::Vector2 kPlayerStart{1.5f, 2.5f};  // inside the X-door room, away from the bed

}  // namespace

// The driver is made anew for each call, while time and state live on in m_engine, so consecutive
// steps add up.
void EconomyTest::Step(double seconds) {
    engine::HeadlessDriver(m_engine, kFrameSeconds).RunSeconds(seconds);
}

// Gives a bare survivor what the world needs to notice it: a layer, a position, a trigger circle
// and a match identity. The player gets id 0 and a computer id 1, so two computers in one test
// would share an id.
hushvale::BaseCharactor& EconomyTest::Spawn(hushvale::BaseCharactor& survivor, engine::Vector2 at,
                                            int charactorId) {
    engine::GameObject& object = survivor.gameObject();
    object.SetLayer(hushvale::WorldLayers::kCharactor);
    MoveTo(object, at);
    auto* area = object.AddComponent<engine::CircleCollider2D>();
    area->SetRadius(kCharactorRadius);
    area->SetIsTrigger(true);
    hushvale::MatchInfo info;
    info.CharactorID = charactorId;
    info.Charactor_ConfigID = kLook;
    survivor.UpdateMatchInfo(info);
    return survivor;
}

hushvale::MainCharactorController& EconomyTest::SpawnPlayer(engine::Vector2 at) {
    auto& player = *scene().CreateGameObject("Player").AddComponent<hushvale::MainCharactorController>();
    Spawn(player, at, 0);
    return player;
}

hushvale::AICharactor& EconomyTest::SpawnComputer(engine::Vector2 at) {
    auto& computer = *scene().CreateGameObject("Computer").AddComponent<hushvale::AICharactor>();
    Spawn(computer, at, 1);
    return computer;
}

// Starts from the shipped text on every call, so a second patch replaces the first instead of
// adding to it. If the asset is absent, the assertion returns before anything is changed.
void EconomyTest::PatchConfig(const std::function<void(nlohmann::json&)>& patch) {
    const auto shipped = engine::Resources::For(m_engine).Load<engine::TextAsset>(std::string(kBaseConfig));
    ASSERT_NE(shipped, nullptr);
    nlohmann::json baseConfig = nlohmann::json::parse(shipped->text());
    patch(baseConfig);
    hushvale::ConfigController& config = *hushvale::ConfigController::Instance();
    config.SetTextSource(
        [this, text = baseConfig.dump()](std::string_view path) -> std::optional<std::string> {
            if (path == kBaseConfig) return text;
            const auto asset = engine::Resources::For(m_engine).Load<engine::TextAsset>(path);
            return asset ? std::optional<std::string>(asset->text()) : std::nullopt;
        });
    // Must follow SetTextSource, or the old text would be loaded.
    config.LoadNow();
}

// Returns a reference into the given document, so assigning through it edits the text PatchConfig
// is about to dump. An unknown prop or level throws, which keeps a mistyped key from passing
// unnoticed.
nlohmann::json& EconomyTest::LevelRecord(nlohmann::json& baseConfig, std::string_view propKey, int level) {
    for (nlohmann::json& prop : baseConfig["__PropConfig"]) {
        if (prop["sprite"] != propKey) continue;
        for (nlohmann::json& record : prop["LevelProp"]) {
            if (record["level"] == level) return record;
        }
    }
    throw std::invalid_argument("no record " + std::string(propKey) + " " + std::to_string(level));
}

RoomController& EconomyTest::PlayersRoom(int coins, int power) {
    m_room = &BuildRoom(world_test::XDoorRoom());
    m_player = &SpawnPlayer(kPlayerStart);
    // The purse is filled before attaching, so whatever starts with the room already sees it.
    m_player->SetCoin(coins);
    m_player->SetPower(power);
    EXPECT_TRUE(m_player->AttachRoom(*m_room));
    return *m_room;
}

// Throws instead of returning null, so a test that forgot PlayersRoom fails with a message.
hushvale::BuildController& EconomyTest::Builder() const {
    hushvale::BuildController* builder = m_room ? m_room->RoomBuildController() : nullptr;
    if (!builder) throw std::logic_error("the room has no build controller");
    return *builder;
}

hushvale::UpLevelPlaceObj& EconomyTest::PlaceAt(engine::Vector3 cell) const {
    hushvale::UpLevelPlaceObj* place = m_room ? m_room->GetUpLevelPlaceObj(cell) : nullptr;
    if (!place) throw std::logic_error("no place there");
    return *place;
}

}  // namespace economy_test
