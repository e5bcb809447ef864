#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "WorldTest.h"
#include "engine/core/Vector2.h"

namespace hushvale {
class AICharactor;
class BaseCharactor;
class BuildController;
class MainCharactorController;
class UpLevelPlaceObj;
}  // namespace hushvale

namespace economy_test {

using world_test::RoomController;

// The world run with real survivors, stepped at ten frames a second: every payout and
// refresh here ticks in whole seconds.
class EconomyTest : public world_test::WorldTest {
protected:
    static constexpr double kFrameSeconds = 0.1;

    void Step(double seconds);
    hushvale::MainCharactorController& SpawnPlayer(engine::Vector2 at);
    hushvale::AICharactor& SpawnComputer(engine::Vector2 at);
    // The shipped configuration with changes, loaded again: call it before building rooms,
    // whose props hold records of the configuration they were made with.
    void PatchConfig(const std::function<void(nlohmann::json& baseConfig)>& patch);
    // A level record of a prop in the configuration text.
    static nlohmann::json& LevelRecord(nlohmann::json& baseConfig, std::string_view propKey, int level);

    // The X-door room owned by a player with that purse.
    RoomController& PlayersRoom(int coins = 0, int power = 0);
    hushvale::BuildController& Builder() const;
    hushvale::UpLevelPlaceObj& PlaceAt(engine::Vector3 cell) const;

    RoomController* m_room = nullptr;
    hushvale::MainCharactorController* m_player = nullptr;

private:
    hushvale::BaseCharactor& Spawn(hushvale::BaseCharactor& survivor, engine::Vector2 at, int charactorId);
};

}  // namespace economy_test
